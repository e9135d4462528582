#include "ContextFixture.h"

ContextFixture::ContextFixture(QString programFolder)
    : m_programFolder(programFolder.isEmpty() ? m_home.path() : std::move(programFolder))
{
    restart();
}

AppContext &ContextFixture::load()
{
    LoadSettings(*m_app);
    return *m_app;
}

AppContext &ContextFixture::restart()
{
    // The context holds the store by reference: it goes first.
    m_app.reset();
    m_store = std::make_unique<SettingsStore>(m_home.settingsFile());
    m_app = std::make_unique<AppContext>(*m_store, m_programFolder);
    return *m_app;
}
