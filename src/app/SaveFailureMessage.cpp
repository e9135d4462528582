/*
 * Builds the one-line message shown when settings cannot be saved: the path in the platform's
 * separators, and a short translated reason picked from the failure record.
 */
#include "app/SaveFailureMessage.h"

#include <QCoreApplication>
#include <QDir>

#include <cerrno>

namespace {

QString reason(const SettingsStore::WriteFailure &failure)
{
    // An unreadable store wins over any errno, because that write was refused on purpose and the
    // system error says nothing.
    if (failure.storeUnreadable)
        return QCoreApplication::translate("SaveFailureMessage", "原文件无法读取，已保留原样");
    // Several errno values share one reason; any value not listed, zero included, gets the generic
    // text.
    switch (failure.systemError) {
    case EACCES:
    case EPERM:
        return QCoreApplication::translate("SaveFailureMessage", "没有写入权限");
    case EROFS:
        return QCoreApplication::translate("SaveFailureMessage", "文件夹是只读的");
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return QCoreApplication::translate("SaveFailureMessage", "磁盘空间不足");
    default:
        return QCoreApplication::translate("SaveFailureMessage", "写入失败");
    }
}

} // namespace

QString saveFailureMessage(const QString &path, const SettingsStore::WriteFailure &failure)
{
    return QCoreApplication::translate("SaveFailureMessage", "无法保存设置到 %1：%2")
        .arg(QDir::toNativeSeparators(path), reason(failure));
}
