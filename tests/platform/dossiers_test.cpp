#include "platform/dossiers.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QStandardPaths>

namespace pavelin {
namespace {

// Catches a test run that reaches the real home folder: the home, every per-user folder Qt gives and the
// settings folder (when no test points it elsewhere) all lie in a home of the test's own, in the temporary folder.
TEST(Dossiers, EveryPerUserFolderLiesInTheTestsOwnHome)
{
    const QString maison = QDir::homePath();
    EXPECT_TRUE(maison.startsWith(QDir::tempPath() + QLatin1Char('/'))) << qPrintable(maison);
    ASSERT_TRUE(qEnvironmentVariableIsEmpty("PAVELIN_CONFIG_DIR"));
    const struct {
        const char* nom;
        QString chemin;
    } dossiers[] = {
        {"config", QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)},
        {"data", QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)},
        {"cache", QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation)},
        {"runtime", QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation)},
        {"parametres", DossierParametres()},
    };
    for (const auto& [nom, chemin] : dossiers) {
        SCOPED_TRACE(nom);
        EXPECT_TRUE(chemin.startsWith(maison + QLatin1Char('/'))) << qPrintable(chemin);
    }
}

}  // namespace
}  // namespace pavelin
