#!/usr/bin/env bash
# An alarm on chosen days, added through the editor with the keyboard alone, on Monday
# 2026-12-14 07:04 (faketime): "添加 " opens the editor; the time and the message are typed, Tab
# goes past the buttons to "选择…", Space shows the seven day toggles, Space on Tuesday, Thursday,
# Saturday and Sunday leaves Monday, Wednesday and Friday, and Enter on a toggle confirms. The
# store holds the alarm in [Alarms] as ever and its days in [AlarmProperties]. A weekend alarm
# at the same time goes in beside it; an everyday one at that time is refused with
# "这个时间已经设置过闹钟了!", and nothing more is stored.
set -euo pipefail
here=$(dirname "$0")
source "$here/harness.sh"
source "$here/alarm_lib.sh"
e2e_start_desktop

e2e_write_settings <<'INI'
[Settings]
EnableHealthHelp=False
INI
e2e_start_app '2026-12-14 07:04:20'
clock=$(e2e_wait_clock)
open_alarm_list

# open_editor: "添加 " at (6, 28), 57 x 25; the editor opens with the focus in the time box.
open_editor()
{
    xdotool mousemove $((LIST_X + 34)) $((LIST_Y + 40)) click 1
    editor=$(e2e_wait_window 10 --pid "$E2E_APP_PID" --name '^Form1$') || e2e_fail "no editor"
    e2e_wait_active "$editor" || e2e_fail "the editor did not become active"
}
# keys KEY...: one key at a time, as a person presses them.
keys() { xdotool key --delay 120 "$@"; }
# type_alarm TIME MESSAGE: the time box has the focus with its proposal selected; Tab selects the
# message box's default text, which typing replaces.
type_alarm()
{
    xdotool type --delay 80 "$1"
    keys Tab
    xdotool type --delay 60 "$2"
}
message_box() { e2e_find_windows --pid "$E2E_APP_PID" --name '^提示$'; }

# Tab from the message: 添加, 取消, 每天, 工作日, 选择….
open_editor
type_alarm '7:30' 'work'
keys Tab Tab Tab Tab Tab space
# Then 仅一次, and the toggles Monday to Sunday; off go Tuesday, Thursday, Saturday and Sunday.
keys Tab Tab Tab space Tab Tab space Tab Tab space Tab space Return
wait_editor_closed 10 || e2e_fail "Enter on a day toggle did not confirm the editor"
[[ $(stored_alarms) == '07:30!work' ]] || e2e_fail "[Alarms] holds: $(stored_alarms)"
props=$(e2e_ini_get AlarmProperties 1) || e2e_fail "nothing stored under [AlarmProperties]"
[[ $props == 'days=mon,wed,fri!07:30!work' ]] || e2e_fail "[AlarmProperties] 1 is '$props'"
e2e_log "07:30 on Monday, Wednesday and Friday stored"

# The weekend at the same time: 选择… from 工作日 starts from Monday to Friday.
open_editor
type_alarm '7:30' 'rest'
keys Tab Tab Tab Tab space Tab space
keys Tab Tab space Tab space Tab space Tab space Tab space Tab space Tab space Return
wait_editor_closed 10 || e2e_fail "the weekend alarm's editor did not close"
[[ $(stored_alarms) == $'07:30!work\n07:30!rest' ]] || e2e_fail "[Alarms] holds: $(stored_alarms)"
props=$(e2e_ini_get AlarmProperties 2) || e2e_fail "no second entry under [AlarmProperties]"
[[ $props == 'days=sat,sun!07:30!rest' ]] || e2e_fail "[AlarmProperties] 2 is '$props'"

# Every day at 07:30 could ring with either: refused, and the editor stays open.
open_editor
type_alarm '7:30' 'again'
keys Return
_message_shown() { [[ -n $(message_box) ]]; }
e2e_wait_until 10 _message_shown || e2e_fail "no message box for an everyday alarm at 07:30"
e2e_wait_active "$(message_box | head -n1)" || e2e_fail "the message box did not take the keyboard"
keys Return
_no_message_box() { [[ -z $(message_box) ]]; }
e2e_wait_until 5 _no_message_box || e2e_fail "Enter did not close the message box"
[[ -n $(e2e_find_windows --pid "$E2E_APP_PID" --name '^Form1$') ]] ||
    e2e_fail "the editor closed after the refusal"
keys Escape
wait_editor_closed 10 || e2e_fail "Escape did not close the editor"
[[ $(stored_alarms) == $'07:30!work\n07:30!rest' ]] ||
    e2e_fail "the refused alarm was stored: $(stored_alarms)"
kill -0 "$E2E_APP_PID" || e2e_fail "the program ended"
e2e_log "weekday and weekend alarms at 07:30 kept; an everyday one refused"
