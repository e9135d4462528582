<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>AboutWindow</name>
    <message>
        <source>本软件由Tolvane开发组开发，版权归开发组所有。未经许可，任何人不得修改本软件。</source>
        <translation>Made by the Tolvane team, who own its copyright. No one may modify it without permission.</translation>
    </message>
    <message>
        <source>版权所有 © 2026 Tolvane开发组</source>
        <translation>Copyright © 2026 Tolvane team</translation>
    </message>
    <message>
        <source>关于 Dialora</source>
        <translation>About Dialora</translation>
    </message>
    <message>
        <source>关于 Korvel电脑闹钟</source>
        <translation>About Korvel Alarm Clock</translation>
    </message>
    <message>
        <source>网站支持 %1</source>
        <translation>Website: %1</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>AlarmCommand</name>
    <message>
        <source>没有运行中的时钟，也就没有正在响的闹钟</source>
        <translation>no clock is running, so no alarm is ringing</translation>
    </message>
    <message>
        <source>时间“%1”不对，应为 时:分，如 07:30</source>
        <translation>the time “%1” is wrong: HH:MM, e.g. 07:30</translation>
    </message>
    <message>
        <source>%1没有闹钟</source>
        <translation>there is no alarm at %1</translation>
    </message>
    <message>
        <source>闹钟没能保存：%1</source>
        <translation>the alarms could not be saved: %1</translation>
    </message>
    <message>
        <source>日子“%1”不对：可以是 mon-fri、sat,sun、once 或一个未来的日期 YYYY-MM-DD</source>
        <translation>the days “%1” are wrong: mon-fri, sat,sun, once or a date to come, YYYY-MM-DD</translation>
    </message>
    <message>
        <source>声音文件“%1”读不了</source>
        <translation>the sound file “%1” cannot be read</translation>
    </message>
    <message>
        <source>这个时间已经设置过闹钟了!</source>
        <translation>There is already an alarm at this time!</translation>
    </message>
</context>
<context>
    <name>AlarmEditor</name>
    <message>
        <source>添加闹钟</source>
        <translation>Add alarm</translation>
    </message>
    <message>
        <source>时间设置:</source>
        <translation>Time:</translation>
    </message>
    <message>
        <source>时分用&quot;:&quot;分隔</source>
        <translation>Hour and minute, split by &quot;:&quot;</translation>
    </message>
    <message>
        <source>时间设置</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>提示信息:</source>
        <translation>Message:</translation>
    </message>
    <message>
        <source>在此添加提示信息。<byte value="xd"/>
</source>
        <translation>Type the message here.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>提示信息</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>修改闹钟</source>
        <translation>Change alarm</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>时间格式错误</source>
        <translation>The time is not valid</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>这个时间已经设置过闹钟了!</source>
        <translation>There is already an alarm at this time!</translation>
    </message>
    <message>
        <source>每天</source>
        <translation>Every day</translation>
    </message>
    <message>
        <source>工作日</source>
        <translation>Weekdays</translation>
    </message>
    <message>
        <source>选择…</source>
        <translation>Choose…</translation>
    </message>
    <message>
        <source>仅一次</source>
        <translation>Once</translation>
    </message>
    <message>
        <source>一</source>
        <translation>Mon</translation>
    </message>
    <message>
        <source>二</source>
        <translation>Tue</translation>
    </message>
    <message>
        <source>三</source>
        <translation>Wed</translation>
    </message>
    <message>
        <source>四</source>
        <translation>Thu</translation>
    </message>
    <message>
        <source>五</source>
        <translation>Fri</translation>
    </message>
    <message>
        <source>六</source>
        <translation>Sat</translation>
    </message>
    <message>
        <source>日</source>
        <translation>Sun</translation>
    </message>
    <message>
        <source>星期一</source>
        <translation>Monday</translation>
    </message>
    <message>
        <source>星期二</source>
        <translation>Tuesday</translation>
    </message>
    <message>
        <source>星期三</source>
        <translation>Wednesday</translation>
    </message>
    <message>
        <source>星期四</source>
        <translation>Thursday</translation>
    </message>
    <message>
        <source>星期五</source>
        <translation>Friday</translation>
    </message>
    <message>
        <source>星期六</source>
        <translation>Saturday</translation>
    </message>
    <message>
        <source>星期日</source>
        <translation>Sunday</translation>
    </message>
    <message>
        <source>日期:</source>
        <translation>Date:</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>闹钟声音:</source>
        <translation>Sound:</translation>
    </message>
    <message>
        <source>默认声音</source>
        <translation>Default sound</translation>
    </message>
    <message>
        <source>留空时使用时钟设置中的闹钟声音</source>
        <translation>Left empty: the alarm sound of the clock settings</translation>
    </message>
    <message>
        <source>闹钟声音</source>
        <translation>Alarm sound</translation>
    </message>
    <message>
        <source>选择声音文件</source>
        <translation>Choose a sound file</translation>
    </message>
    <message>
        <source>默认</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>使用默认声音</source>
        <translation>Use the default sound</translation>
    </message>
    <message>
        <source>请至少选择一天!</source>
        <translation>Choose at least one day!</translation>
    </message>
    <message>
        <source>所选日期的这个时间已经过去了!</source>
        <translation>That time on the chosen date has already passed!</translation>
    </message>
</context>
<context>
    <name>AlarmListView</name>
    <message>
        <source>时间</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>信息</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>勾选即开启闹钟</source>
        <translation>Ticked: the alarm is on</translation>
    </message>
</context>
<context>
    <name>AlarmListWindow</name>
    <message>
        <source>闹钟</source>
        <translation>Alarms</translation>
    </message>
    <message>
        <source>添加 </source>
        <translation>Add </translation>
    </message>
    <message>
        <source>删除 </source>
        <translation>Del </translation>
    </message>
    <message>
        <source>刷新 </source>
        <translation>Load </translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>选择声音</source>
        <translation>Sound</translation>
    </message>
    <message>
        <source>已设闹钟:</source>
        <translation>Alarms:</translation>
    </message>
    <message>
        <source>已设闹钟</source>
        <translation>Alarms</translation>
    </message>
    <message>
        <source>开启闹钟声音</source>
        <translation>Alarm sound</translation>
    </message>
</context>
<context>
    <name>AlarmRuleText</name>
    <message>
        <source>周一</source>
        <translation>Mon</translation>
    </message>
    <message>
        <source>周二</source>
        <translation>Tue</translation>
    </message>
    <message>
        <source>周三</source>
        <translation>Wed</translation>
    </message>
    <message>
        <source>周四</source>
        <translation>Thu</translation>
    </message>
    <message>
        <source>周五</source>
        <translation>Fri</translation>
    </message>
    <message>
        <source>周六</source>
        <translation>Sat</translation>
    </message>
    <message>
        <source>周日</source>
        <translation>Sun</translation>
    </message>
    <message>
        <source>工作日</source>
        <translation>Weekdays</translation>
    </message>
    <message>
        <source>周末</source>
        <translation>Weekends</translation>
    </message>
    <message>
        <source>M月d日</source>
        <extracomment>A date format of QDate::toString: M month, MMM its short English name, d day.</extracomment>
        <translation>MMM d</translation>
    </message>
    <message>
        <source>yyyy年M月d日</source>
        <extracomment>A date format of QDate::toString: yyyy year, M month, MMM its short name, d day.</extracomment>
        <translation>MMM d, yyyy</translation>
    </message>
    <message>
        <source>(稍后 %1)</source>
        <translation>(snoozed to %1)</translation>
    </message>
</context>
<context>
    <name>AlertWindow</name>
    <message>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>稍后提醒</source>
        <translation>Snooze</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>%1的闹钟</source>
        <translation>Alarm at %1</translation>
    </message>
    <message>
        <source>%1的闹钟(已错过)</source>
        <translation>Alarm at %1 (missed)</translation>
    </message>
    <message>
        <source>没有正在响的闹钟</source>
        <translation>no alarm is ringing</translation>
    </message>
</context>
<context>
    <name>ColorDialog</name>
    <message>
        <source>时针:</source>
        <translation>Hour:</translation>
    </message>
    <message>
        <source>分针:</source>
        <translation>Min:</translation>
    </message>
    <message>
        <source>秒针:</source>
        <translation>Sec:</translation>
    </message>
    <message>
        <source>刻度:</source>
        <translation>Ticks:</translation>
    </message>
    <message>
        <source>颜色选择</source>
        <translation>Colors</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>未知选项“%1”</source>
        <translation>unknown option &quot;%1&quot;</translation>
    </message>
    <message>
        <source>tolvane：%1
</source>
        <translation>tolvane: %1
</translation>
    </message>
    <message>
        <source>tolvane：多余的参数“%1”
</source>
        <translation>tolvane: unexpected argument &quot;%1&quot;
</translation>
    </message>
    <message>
        <source>用法：tolvane [选项]
桌面指针时钟，带每日闹钟和健康提醒。

选项：
  -h, --help     显示本帮助并退出
  -v, --version  显示版本并退出

闹钟（时钟在运行时交给它，否则直接改设置文件）：
  --add-alarm 时:分 [--days 日子] [--sound 文件] 文字
                 添加闹钟；日子为 mon-fri、sat,sun 等星期、once（下一次到点）
                 或日期 YYYY-MM-DD，默认每天
  --list-alarms  列出闹钟，每行一个：时间、日子、on/off、稍后提醒、声音、文字，
                 以制表符分隔
  --remove-alarm 时:分
                 删除这个时间的闹钟
  --snooze       正在响的闹钟稍后提醒
  --dismiss      关掉正在响的闹钟

退出状态：0 完成，1 未能完成，2 参数不对。
</source>
        <translation>Usage: tolvane [options]
A desktop analog clock with daily alarms and health reminders.

Options:
  -h, --help     show this help and exit
  -v, --version  show the version and exit

Alarms (given to the running clock, else written into the settings file):
  --add-alarm HH:MM [--days DAYS] [--sound FILE] MESSAGE
                 add an alarm; DAYS are weekdays such as mon-fri or sat,sun,
                 once (the next time it comes) or a date YYYY-MM-DD; every day
                 when left out
  --list-alarms  list the alarms, one a line: time, days, on/off, snooze,
                 sound and message, separated by tabs
  --remove-alarm HH:MM
                 remove the alarms at this time
  --snooze       put off the ringing alarm
  --dismiss      turn off the ringing alarm

Exit status: 0 done, 1 not done, 2 bad arguments.
</translation>
    </message>
    <message>
        <source>一次只能给一个闹钟命令</source>
        <translation>give one alarm command at a time</translation>
    </message>
    <message>
        <source>--days 和 --sound 只跟 --add-alarm 一起用</source>
        <translation>--days and --sound go only with --add-alarm</translation>
    </message>
    <message>
        <source>--add-alarm 缺少闹钟的文字</source>
        <translation>--add-alarm needs the alarm’s message</translation>
    </message>
    <message>
        <source>日子“%1”不对：可以是 mon-fri、sat,sun、once 或一个未来的日期 YYYY-MM-DD</source>
        <translation>the days “%1” are wrong: mon-fri, sat,sun, once or a date to come, YYYY-MM-DD</translation>
    </message>
    <message>
        <source>多余的参数“%1”</source>
        <translation>an argument too many: “%1”</translation>
    </message>
    <message>
        <source>时间“%1”不对，应为 时:分，如 07:30</source>
        <translation>the time “%1” is wrong: HH:MM, e.g. 07:30</translation>
    </message>
</context>
<context>
    <name>ConfigDialog</name>
    <message>
        <source>透明度为0-255。</source>
        <translation>Opacity is 0-255.</translation>
    </message>
    <message>
        <source>时钟设置</source>
        <translation>Clock settings</translation>
    </message>
    <message>
        <source>透明度:</source>
        <translation>Opacity:</translation>
    </message>
    <message>
        <source>透明度</source>
        <translation>Opacity</translation>
    </message>
    <message>
        <source>背景图片:</source>
        <translation>Background:</translation>
    </message>
    <message>
        <source>背景图片</source>
        <translation>Background picture</translation>
    </message>
    <message>
        <source>闹钟声音:</source>
        <translation>Alarm sound:</translation>
    </message>
    <message>
        <source>闹钟声音</source>
        <translation>Alarm sound</translation>
    </message>
    <message>
        <source>试听</source>
        <translation>Listen</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>可以移动</source>
        <translation>Movable</translation>
    </message>
    <message>
        <source>置顶显示</source>
        <translation>On top</translation>
    </message>
    <message>
        <source>开启闹钟声音</source>
        <translation>Alarm sound</translation>
    </message>
    <message>
        <source>开启健康提醒</source>
        <translation>Rest alerts</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>稍后提醒为1-120分钟。</source>
        <translation>Snooze is 1-120 minutes.</translation>
    </message>
    <message>
        <source>稍后提醒:</source>
        <translation>Snooze:</translation>
    </message>
    <message>
        <source>稍后提醒分钟数</source>
        <translation>Snooze minutes</translation>
    </message>
    <message>
        <source>分钟</source>
        <translation>min</translation>
    </message>
</context>
<context>
    <name>HealthRules</name>
    <message>
        <source>该休息了~</source>
        <translation>Time for a break~</translation>
    </message>
    <message numerus="yes">
        <source>您的电脑已经连续工作%n小时了</source>
        <translation>
            <numerusform>Your computer has been working for %n hour without a break</numerusform>
            <numerusform>Your computer has been working for %n hours without a break</numerusform>
        </translation>
    </message>
    <message>
        <source>现在是%1点了,您该休息了,不要影响明天的学习或工作哦!</source>
        <translation>It&apos;s %1:00. Time to rest, or tomorrow&apos;s study or work will suffer!</translation>
    </message>
</context>
<context>
    <name>HealthWindow</name>
    <message>
        <source>忠告</source>
        <translation>Advice</translation>
    </message>
    <message>
        <source>助手提示</source>
        <translation>Assistant</translation>
    </message>
    <message>
        <source>那确实！</source>
        <translation>Indeed!</translation>
    </message>
    <message>
        <source>快去休息吧!</source>
        <translation>Go and rest now!</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>最小化</source>
        <translation>Minimize</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>PopupMenu</name>
    <message>
        <source>移动</source>
        <translation>Move</translation>
    </message>
    <message>
        <source>置顶          </source>
        <translation>On top          </translation>
    </message>
    <message>
        <source>提醒</source>
        <translation>Reminders</translation>
    </message>
    <message>
        <source>定制提醒</source>
        <translation>Alarms</translation>
    </message>
    <message>
        <source>开启健康提醒</source>
        <translation>Rest alerts</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>时钟设置</source>
        <translation>Clock settings</translation>
    </message>
    <message>
        <source>颜色选择</source>
        <translation>Colors</translation>
    </message>
    <message>
        <source>修改系统时间</source>
        <translation>Set system time</translation>
    </message>
    <message>
        <source>随系统启动</source>
        <translation>Autostart</translation>
    </message>
    <message>
        <source>背景选择</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>浏览..</source>
        <translation>Browse..</translation>
    </message>
    <message>
        <source>建站解答</source>
        <translation>Answers</translation>
    </message>
    <message>
        <source>我们的网站</source>
        <translation>Our website</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>About</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Exit</translation>
    </message>
</context>
<context>
    <name>SaveFailureMessage</name>
    <message>
        <source>原文件无法读取，已保留原样</source>
        <translation>the file could not be read and was left as it was</translation>
    </message>
    <message>
        <source>没有写入权限</source>
        <translation>no permission to write</translation>
    </message>
    <message>
        <source>文件夹是只读的</source>
        <translation>the folder is read-only</translation>
    </message>
    <message>
        <source>磁盘空间不足</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>写入失败</source>
        <translation>the write failed</translation>
    </message>
    <message>
        <source>无法保存设置到 %1：%2</source>
        <translation>Could not save the settings to %1: %2</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>Korvel电脑闹钟</source>
        <translation>Korvel Alarm Clock</translation>
    </message>
</context>
<context>
    <name>XPContainer</name>
    <message>
        <source>XPContainer 渐变框架，由 Tolvane 开发组绘制。</source>
        <translation>XPContainer gradient frame, drawn by the Tolvane team.</translation>
    </message>
    <message>
        <source>嘿~</source>
        <translation>Hey~</translation>
    </message>
</context>
<context>
    <name>helptext</name>
    <message>
        <source>欢迎使用Tolvane !</source>
        <translation>Welcome to Tolvane!</translation>
    </message>
    <message>
        <source>运行平台：Win2k/xp 或更高版本</source>
        <translation>Runs on: Win2k/xp or later</translation>
    </message>
    <message>
        <source>软件简介:</source>
        <translation>About the program:</translation>
    </message>
    <message>
        <source>    本软件为在电脑前常常忘记时间的学生们设计。时钟外观漂亮，透明度和背景</source>
        <translation>    Made for students who often forget the time at the computer. The clock looks</translation>
    </message>
    <message>
        <source>图片都可以自己设置，启动时淡入、退出时淡出。</source>
        <translation>good, its opacity and background picture are yours to set, and it fades in and out.</translation>
    </message>
    <message>
        <source>    软件带有闹钟，到时播放您自己选择的声音；最重要的是内置了健康提醒，在</source>
        <translation>    Its alarms play a sound of your choice; above all, its health reminders ask you</translation>
    </message>
    <message>
        <source>深夜或连续长时间使用电脑后，提醒您注意休息。</source>
        <translation>to rest late at night or after long hours at the computer.</translation>
    </message>
    <message>
        <source>软件使用说明:</source>
        <translation>How to use it:</translation>
    </message>
    <message>
        <source>在时钟或托盘图标上单击右键，弹出菜单：</source>
        <translation>Right-click the clock or the tray icon for the menu:</translation>
    </message>
    <message>
        <source>┌移动				允许或禁止用鼠标拖动时钟</source>
        <translation>┌Move				Allow or forbid dragging the clock with the mouse</translation>
    </message>
    <message>
        <source>├置顶				时钟总在最前；取消后时钟嵌在桌面上</source>
        <translation>├On top			The clock stays above all windows; else it sits on the desktop</translation>
    </message>
    <message>
        <source>├提醒─┬定制提醒		添加、修改、删除闹钟</source>
        <translation>├Reminders─┬Alarms		Add, change and delete alarms</translation>
    </message>
    <message>
        <source>│&#x3000;&#x3000;&#x3000;└开启健康提醒		开启后，助手会在连续运行3小时候后</source>
        <translation>│&#x3000;&#x3000;&#x3000;&#x3000;&#x3000; └Rest alerts	When on, the assistant asks you to rest after 3 hours of use</translation>
    </message>
    <message>
        <source>│				或在23:00-5:00您仍在工作时提醒您休息</source>
        <translation>│				or when you are still at work from 23:00 to 5:00</translation>
    </message>
    <message>
        <source>├设置─┬时钟设置		设置是否移动、置顶、背景图片、透明度和闹钟声音</source>
        <translation>├Settings─┬Clock settings	Movable, on top, background picture, opacity, alarm sound</translation>
    </message>
    <message>
        <source>│&#x3000;&#x3000;&#x3000;│			背景图片支持*.bmp,*.gif,*.jpg</source>
        <translation>│&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;│			Background pictures: *.bmp, *.gif, *.jpg</translation>
    </message>
    <message>
        <source>│&#x3000;&#x3000;&#x3000;│			透明度取0-255值，0最透明，255不透明</source>
        <translation>│&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;│			Opacity is 0-255: 0 is clear, 255 is solid</translation>
    </message>
    <message>
        <source>│&#x3000;&#x3000;&#x3000;│			闹钟声音支持mp3和wav文件</source>
        <translation>│&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;│			Alarm sounds: mp3 and wav files</translation>
    </message>
    <message>
        <source>│&#x3000;&#x3000;&#x3000;┼颜色选择		设置时针、分针、秒针和刻度的颜色</source>
        <translation>│&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;┼Colors		Colors of the hour, minute and second hands and the ticks</translation>
    </message>
    <message>
        <source>│&#x3000;&#x3000;&#x3000;├修改系统时间		打开系统的日期和时间设置</source>
        <translation>│&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;├Set system time	Opens the system&apos;s date and time settings</translation>
    </message>
    <message>
        <source>│&#x3000;&#x3000;&#x3000;└随系统加载		开机后自动运行本软件</source>
        <translation>│&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;└Autostart		Starts this program when the computer starts</translation>
    </message>
    <message>
        <source>├背景选择			更换时钟的背景图片，推荐大小96x96</source>
        <translation>├Background			Changes the clock&apos;s background picture; 96x96 is best</translation>
    </message>
    <message>
        <source>│				菜单列出程序目录&quot;\graph\&quot;文件夹中的所有bmp文件</source>
        <translation>│				The menu lists every bmp file in the program&apos;s &quot;\graph\&quot; folder</translation>
    </message>
    <message>
        <source>├帮助				显示本帮助</source>
        <translation>├Help				Shows this help</translation>
    </message>
    <message>
        <source>├关于				显示软件的版本和版权信息</source>
        <translation>├About				Shows the program&apos;s version and copyright</translation>
    </message>
    <message>
        <source>└退出				淡出并退出程序</source>
        <translation>└Exit				Fades out and ends the program</translation>
    </message>
    <message>
        <source>双击时钟打开闹钟设置；单击时钟可以让正在响的闹钟不再弹出。</source>
        <translation>Double-click the clock for the alarms; a click on it keeps a ringing alarm away.</translation>
    </message>
    <message>
        <source>闹钟窗口中的声音会一直循环播放，直到您关闭它。</source>
        <translation>The alarm&apos;s sound loops until you close its window.</translation>
    </message>
    <message>
        <source>祝您使用愉快！</source>
        <translation>Enjoy!</translation>
    </message>
    <message>
        <source>help.txt</source>
        <extracomment>The help file of this language in the program folder, written beside help.txt.</extracomment>
        <translation>help.en.txt</translation>
    </message>
    <message>
        <source>（文件过长，其余部分未显示。）</source>
        <translation>(The file is too long; the rest is not shown.)</translation>
    </message>
    <message>
        <source>找不到文件：%1</source>
        <translation>File not found: %1</translation>
    </message>
    <message>
        <source>无法读取文件：%1（不是普通文件）</source>
        <translation>Cannot read %1 (not a regular file)</translation>
    </message>
    <message>
        <source>无法读取文件：%1（%2）</source>
        <translation>Cannot read %1 (%2)</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>程序已经在运行了</source>
        <translation>The program is already running</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
</context>
</TS>
