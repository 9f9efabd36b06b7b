#include "platform/dialogues_qt.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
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

}  // namespace
}  // namespace pavelin
