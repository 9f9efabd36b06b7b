#include "platform/dialogues_qt.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace pavelin {
namespace {

// Once the next modal box shows, clicks its button `bouton`.
void RepondreALaBoite(QMessageBox::StandardButton bouton)
{
    QTimer::singleShot(0, qApp, [bouton] {
        auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(boite, nullptr);
        boite->button(bouton)->click();
    });
}

QString SansRaccourci(QString texte) { return texte.remove(u'&'); }

// Catches a box answering with Qt's button codes instead of the answers the program tests (6 Yes, 7 No...).
TEST(DialoguesQt, MessageBoxAnswersWithTheButtonChosen)
{
    const struct { int style; QMessageBox::StandardButton bouton; int reponse; } cas[] = {
        {Dialogues::OuiNon + Dialogues::Question, QMessageBox::Yes, Dialogues::RepOui},
        {Dialogues::OuiNon + Dialogues::Question, QMessageBox::No, Dialogues::RepNon},
        {Dialogues::OuiNonAnnuler, QMessageBox::Cancel, Dialogues::RepAnnuler},
        {Dialogues::OKAnnuler + Dialogues::Information, QMessageBox::Ok, Dialogues::RepOK},
        {Dialogues::OK + Dialogues::Critique, QMessageBox::Ok, Dialogues::RepOK},
    };
    DialoguesQt dialogues;
    for (const auto& c : cas) {
        SCOPED_TRACE(c.style);
        RepondreALaBoite(c.bouton);
        EXPECT_EQ(dialogues.MsgBox(QStringLiteral("Question ?"), c.style, QString()), c.reponse);
    }
}

// Catches Qt's standard texts left in English when the user's desktop is not French.
TEST(DialoguesQt, StandardButtonsAndFileDialogSpeakFrench)
{
    ASSERT_TRUE(InstallerTraductionQtFrancaise(*qApp));
    QMessageBox boite(QMessageBox::Question, QStringLiteral("Orvik"), QStringLiteral("?"),
                      QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    EXPECT_EQ(SansRaccourci(boite.button(QMessageBox::Yes)->text()), QStringLiteral("Oui"));
    EXPECT_EQ(SansRaccourci(boite.button(QMessageBox::No)->text()), QStringLiteral("Non"));
    EXPECT_EQ(SansRaccourci(boite.button(QMessageBox::Cancel)->text()), QStringLiteral("Annuler"));

    const auto dialogue = CreerDialogueOuverture(nullptr, QStringLiteral("Choisissez un fichier Son"),
                                                 QStringLiteral("Fichiers WAV|*.Wav"), QStringLiteral("Wav"));
    const auto* boutons = dialogue->findChild<QDialogButtonBox*>();
    ASSERT_NE(boutons, nullptr);
    EXPECT_EQ(SansRaccourci(boutons->button(QDialogButtonBox::Open)->text()), QStringLiteral("Ouvrir"));
    EXPECT_EQ(SansRaccourci(boutons->button(QDialogButtonBox::Cancel)->text()), QStringLiteral("Annuler"));
}

// Catches the Open dialog hiding files whose extension is written in another case than the filter's,
// showing other files, or losing its title, filter or default extension.
TEST(DialoguesQt, OpenDialogShowsTheFilterExtensionInAnyCase)
{
    QTemporaryDir dossier;
    for (const char* nom : {"a.wav", "b.Wav", "c.WAV", "d.txt", "e.wavx", "f.mp3"}) {
        QFile fichier(dossier.filePath(QString::fromUtf8(nom)));
        ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
    }
    const auto dialogue = CreerDialogueOuverture(nullptr, QStringLiteral("Choisissez un fichier Son"),
                                                 QStringLiteral("Fichiers WAV|*.Wav"), QStringLiteral("Wav"));
    EXPECT_EQ(dialogue->windowTitle(), QStringLiteral("Choisissez un fichier Son"));
    EXPECT_EQ(dialogue->nameFilters(), QStringList{QStringLiteral("Fichiers WAV (*.Wav)")});
    EXPECT_EQ(dialogue->defaultSuffix(), QStringLiteral("Wav"));
    dialogue->setDirectory(dossier.path());
    dialogue->show();
    const auto* liste = dialogue->findChild<QListView*>(QStringLiteral("listView"));
    ASSERT_NE(liste, nullptr);
    const auto noms = [liste] {
        QStringList noms;
        for (int i = 0; i < liste->model()->rowCount(liste->rootIndex()); ++i)
            noms << liste->model()->index(i, 0, liste->rootIndex()).data().toString();
        noms.sort();
        return noms;
    };
    const QStringList attendus{QStringLiteral("a.wav"), QStringLiteral("b.Wav"), QStringLiteral("c.WAV")};
    EXPECT_TRUE(QTest::qWaitFor([&] { return noms() == attendus; }, 10000)) << qPrintable(noms().join(u' '));
}

}  // namespace
}  // namespace pavelin
