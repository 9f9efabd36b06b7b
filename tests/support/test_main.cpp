// The one main of every test executable: a Qt application (offscreen) around GoogleTest, in a home folder
// of its own that goes with the process, so that nothing Qt, a library or a test keeps for the user (the
// file dialog's QtProject.conf, settings, caches, a sound server's runtime files) reaches the real one.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <gtest/gtest.h>

namespace {

// Points HOME and the XDG base folders into `maison`; the runtime folder gets the owner-only mode its
// users require.
void HabiterDans(const QTemporaryDir& maison)
{
    const QDir racine(maison.path());
    const struct {
        const char* variable;
        const char* sousDossier;
    } dossiers[] = {{"XDG_CONFIG_HOME", ".config"}, {"XDG_DATA_HOME", ".local/share"},
                    {"XDG_STATE_HOME", ".local/state"}, {"XDG_CACHE_HOME", ".cache"}};
    qputenv("HOME", QFile::encodeName(racine.path()));
    for (const auto& [variable, sousDossier] : dossiers) {
        racine.mkpath(QLatin1String(sousDossier));
        qputenv(variable, QFile::encodeName(racine.filePath(QLatin1String(sousDossier))));
    }
    racine.mkdir(QStringLiteral("run"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(racine.filePath(QStringLiteral("run"))));
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QTemporaryDir maison(QDir::temp().filePath(QStringLiteral("pavelin-tests-XXXXXX")));
    if (!maison.isValid()) {
        std::fprintf(stderr, "Impossible de créer le dossier personnel des tests : %s\n",
                     qPrintable(maison.errorString()));
        return 1;
    }
    HabiterDans(maison);
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
