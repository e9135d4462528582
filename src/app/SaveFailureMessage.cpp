#include "app/SaveFailureMessage.h"

#include <QDir>

#include <cerrno>

namespace {

QString reason(const SettingsStore::WriteFailure &failure)
{
    if (failure.storeUnreadable)
        return QStringLiteral("原文件无法读取，已保留原样");
    switch (failure.systemError) {
    case EACCES:
    case EPERM:
        return QStringLiteral("没有写入权限");
    case EROFS:
        return QStringLiteral("文件夹是只读的");
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return QStringLiteral("磁盘空间不足");
    default:
        return QStringLiteral("写入失败");
    }
}

} // namespace

QString saveFailureMessage(const QString &path, const SettingsStore::WriteFailure &failure)
{
    return QStringLiteral("无法保存设置到 %1：%2")
        .arg(QDir::toNativeSeparators(path), reason(failure));
}
