#include "foundation/SettingsStore.h"

#include "foundation/ProductConstants.h"

#include <QFile>
#include <QThread>
#include <algorithm>
#include <iterator>
#include <memory>

namespace {
    std::unique_ptr<SettingsStore>& storage()
    {
        static std::unique_ptr<SettingsStore> store;
        return store;
    }

    // Appending creates an empty file when the folder exists and never truncates an existing one.
    QString touchedSettingsFile()
    {
        const QString path = Product::settingsFilePath();
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::Append)) {
            file.close();
        }
        return path;
    }
} // namespace

// Every key of the file, in one place: what it is called, what it holds, what a first run reads.
struct SettingsStore::SettingRow
{
    Key key;
    QString group;
    QString name;
    QMetaType::Type type;
    QVariant fallback; // when the key is missing; none reads as the type's zero
};

const SettingsStore::SettingRow& SettingsStore::rowOf(Key key)
{
    // "compressionsAtOnce" is only read (the user writes it by hand); its zero means every core.
    static const SettingRow table[] = {
        { Key::CompressMode, "Compressor", "mode", QMetaType::Int, 0 },
        { Key::CompressLevel, "Compressor", "level", QMetaType::Int, 5 },
        { Key::CompressTargetSize, "Compressor", "targetSize", QMetaType::LongLong, {} },
        { Key::CompressionsAtOnce, "Compressor", "compressionsAtOnce", QMetaType::Int, {} },
        { Key::OutputFolder, "General", "output", QMetaType::QString, {} },
        { Key::LastOpenDir, "General", "lastOpenDir", QMetaType::QString, "/" },
        { Key::WindowWidth, "General", "windowWidth", QMetaType::Int, {} },
    };
    return *std::find_if(std::begin(table), std::end(table), [key](const SettingRow& row) { return row.key == key; });
}

SettingsStore::SettingsStore()
    : m_settings(touchedSettingsFile(), QSettings::IniFormat)
{
}

SettingsStore* SettingsStore::instance()
{
    auto& store = storage();
    if (!store) {
        store.reset(new SettingsStore());
    }
    return store.get();
}

void SettingsStore::destroyInstance() { storage().reset(); }

int SettingsStore::compressMode() const { return read(Key::CompressMode).toInt(); }

int SettingsStore::compressLevel() const { return read(Key::CompressLevel).toInt(); }

qint64 SettingsStore::compressTargetSize() const { return read(Key::CompressTargetSize).toLongLong(); }

QString SettingsStore::outputFolder() const { return read(Key::OutputFolder).toString(); }

QString SettingsStore::lastOpenDir() const { return read(Key::LastOpenDir).toString(); }

int SettingsStore::windowWidth() const { return qMax(0, read(Key::WindowWidth).toInt()); }

int SettingsStore::compressionsAtOnce() const
{
    constexpr int most = 64;
    const int wanted = read(Key::CompressionsAtOnce).toInt();
    if (wanted >= 1 && wanted <= most) {
        return wanted;
    }
    return qBound(1, QThread::idealThreadCount(), most);
}

void SettingsStore::setCompressMode(int mode) { write(Key::CompressMode, mode); }

void SettingsStore::setCompressLevel(int level) { write(Key::CompressLevel, level); }

void SettingsStore::setCompressTargetSize(qint64 bytes) { write(Key::CompressTargetSize, bytes); }

void SettingsStore::setOutputFolder(const QString& folder) { write(Key::OutputFolder, folder); }

void SettingsStore::setLastOpenDir(const QString& folder) { write(Key::LastOpenDir, folder); }

void SettingsStore::setWindowWidth(int width) { write(Key::WindowWidth, width); }

QString SettingsStore::fileName() const { return m_settings.fileName(); }

QVariant SettingsStore::read(Key key) const
{
    const SettingRow& row = rowOf(key);
    const QVariant stored = m_settings.value(row.group + QLatin1Char('/') + row.name, row.fallback);
    switch (row.type) {
    case QMetaType::Int:
        return stored.toInt();
    case QMetaType::LongLong:
        return stored.toLongLong();
    default:
        return stored.toString();
    }
}

void SettingsStore::write(Key key, const QVariant& value)
{
    const SettingRow& row = rowOf(key);
    m_settings.beginGroup(row.group);
    m_settings.setValue(row.name, value);
    m_settings.sync();
    m_settings.endGroup();
}
