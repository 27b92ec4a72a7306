// Which window system a Qt platform plugin's name stands for.
#include "display/windowsystem.h"

#include <QTest>

using namespace quorl;

// A data column holds its values as variants, so the enum needs a metatype before addColumn and
// QFETCH can carry it.
Q_DECLARE_METATYPE(quorl::WindowSystem)

class WindowSystemTest : public QObject {
    Q_OBJECT
private slots:
    void platformNamesTellTheWindowSystem_data();
    void platformNamesTellTheWindowSystem();
};

void WindowSystemTest::platformNamesTellTheWindowSystem_data()
{
    QTest::addColumn<QString>("platform");
    QTest::addColumn<WindowSystem>("system");
    QTest::newRow("xcb") << "xcb" << WindowSystem::X11;
    // The Wayland plugin comes in several builds, each its own name.
    for (const char* name : {"wayland", "wayland-egl", "wayland-xcomposite-egl", "wayland-xcomposite-glx"})
        QTest::newRow(name) << name << WindowSystem::Wayland;
    // The last name is empty, as when no platform is known, and gets a row title of its own, since
    // an empty title would not tell which row failed.
    for (const char* name : {"offscreen", "minimal", "eglfs", "vnc", ""})
        QTest::newRow(*name ? name : "no name") << name << WindowSystem::Other;
}

void WindowSystemTest::platformNamesTellTheWindowSystem()
{
    QFETCH(QString, platform);
    QFETCH(WindowSystem, system);
    QCOMPARE(windowSystemOf(platform), system);
}

// The name is passed in as an argument, so no display or platform plugin is needed to run these
// rows.
QTEST_GUILESS_MAIN(WindowSystemTest)
#include "tst_windowsystem.moc"
