#include "platform/dialogues_qt.h"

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
#include <gtest/gtest.h>

namespace pavelin {
namespace {

struct BoiteVue {
    QMessageBox::Icon icone = QMessageBox::NoIcon;
    QMessageBox::StandardButtons boutons;
    QString titre;
    QString texte;
    Qt::TextFormat format = Qt::AutoText;
};

// Shows a box, notes what it looks like, and presses `clic` on it; gives the answer MsgBox returned.
int MontrerEtCliquer(const QString& texte, int style, const QString& titre, QMessageBox::StandardButton clic,
                     BoiteVue& vue)
{
    QTimer::singleShot(0, [&] {
        auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!boite)
            return;
        vue = {boite->icon(), boite->standardButtons(), boite->windowTitle(), boite->text(), boite->textFormat()};
        boite->button(clic)->click();
    });
    DialoguesQt dialogues;
    return dialogues.MsgBox(texte, style, titre);
}

// Catches a style number mapped to the wrong icon or buttons, or an answer mapped to the wrong number.
TEST(DialoguesQt, StyleNumbersAndAnswers)
{
    using B = QMessageBox;
    const struct { int style; B::Icon icone; B::StandardButtons boutons; B::StandardButton clic; int reponse; } cas[] = {
        {0, B::NoIcon, B::Ok, B::Ok, 1},
        {1, B::NoIcon, B::Ok | B::Cancel, B::Cancel, 2},
        {16, B::Critical, B::Ok, B::Ok, 1},
        {48, B::Warning, B::Ok, B::Ok, 1},
        {65, B::Information, B::Ok | B::Cancel, B::Ok, 1},
        {35, B::Question, B::Yes | B::No | B::Cancel, B::No, 7},
        {36, B::Question, B::Yes | B::No, B::Yes, 6},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.style);
        BoiteVue vue;
        EXPECT_EQ(MontrerEtCliquer(QStringLiteral("t"), c.style, QStringLiteral("Orvik"), c.clic, vue), c.reponse);
        EXPECT_EQ(vue.icone, c.icone);
        EXPECT_EQ(vue.boutons, c.boutons);
    }
}

// Catches markup being interpreted, a CR not shown as a line break, and a missing default title.
TEST(DialoguesQt, PlainTextCarriageReturnAndDefaultTitle)
{
    BoiteVue vue;
    MontrerEtCliquer(QStringLiteral("<b>1</b>\rDurée: 00:02"), 0, QString(), QMessageBox::Ok, vue);
    EXPECT_EQ(vue.texte, QStringLiteral("<b>1</b>\nDurée: 00:02"));
    EXPECT_EQ(vue.format, Qt::PlainText);
    EXPECT_EQ(vue.titre, QStringLiteral("Orvik"));
}

// Catches the "Description|*.Ext" filter reaching the file dialog in a form it does not understand.
TEST(FiltreQt, PairsBecomeNameFilters)
{
    EXPECT_EQ(FiltreQt(QStringLiteral("Fichiers WAV|*.Wav")), QStringLiteral("Fichiers WAV (*.Wav)"));
    EXPECT_EQ(FiltreQt(QStringLiteral("Corpus|*.Crp|Tous|*.*")), QStringLiteral("Corpus (*.Crp);;Tous (*.*)"));
    EXPECT_EQ(FiltreQt(QStringLiteral("Sons|*.wav;*.Wav")), QStringLiteral("Sons (*.wav *.Wav)"));
}

QString SansRaccourci(QString texte) { return texte.remove(u'&'); }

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
