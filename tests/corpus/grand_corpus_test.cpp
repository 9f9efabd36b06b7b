// A corpus of thousands of interviews, past the three-digit rows and the 16-bit pixels of a picture box.
#include "corpus_disque.h"

#include "host/rendu.h"
#include "support/apercu.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace pavelin {
namespace {

constexpr int NbEntretiens = 2500;
const QStringList Ages = {QStringLiteral("moins de 30 ans"), QStringLiteral("30 à 60 ans"), QStringLiteral("plus de 60 ans")};

QString Son(int i) { return QStringLiteral("e%1.wav").arg(i); }

// Interview i: no value for the first variable on every fifth interview, the modalities in turn otherwise.
QStringList Attributs(int i)
{
    return {QStringLiteral("1,%1").arg(i % 5 == 0 ? 0 : 1 + i % 2), QStringLiteral("2,%1").arg(1 + i % 3)};
}

// The corpus file with two variables, and for each interview a bare sound and a transcription of its values.
void EcrireGrandCorpus(test::CorpusDisque& c)
{
    QStringList lignes{"<|THEM|", "000,&H0, Pas de thématique", ">|THEM|", "<|POS|", "1,Sexe", QStringLiteral("2,Âge"),
                       ">|POS|", "<|DIC|", "1,1,Homme", "1,2,Femme"};
    for (int m = 0; m < Ages.size(); ++m)
        lignes << QStringLiteral("2,%1,%2").arg(m + 1).arg(Ages[m]);
    lignes << ">|DIC|" << "<|ENTR|";
    for (int i = 1; i <= NbEntretiens; ++i) {
        test::EcrireOctets(c.Chemin(Son(i)), QByteArray(44, '\0'));
        c.EcrireLignes(QStringLiteral("e%1.Rtr").arg(i),
                       QStringList{"60", "<|OBS|", ">|OBS|", "<|ATTR|"} + Attributs(i) + QStringList{">|ATTR|"});
        lignes << Son(i);
    }
    c.EcrireLignes("corpus.Crp", lignes << ">|ENTR|");
}

// The pixels of a window with a light text on them, in a rectangle.
int PixelsClairs(const QImage& image, const QRect& zone)
{
    int clairs = 0;
    for (int y = zone.top(); y <= zone.bottom(); ++y)
        for (int x = zone.left(); x <= zone.right(); ++x)
            clairs += qGray(image.pixel(x, y)) > 128;
    return clairs;
}

// Catches an opening past 999 interviews that stops on a box (the table's picture box refused past 32,767
// pixels), or a data table whose far rows are lost or misplaced: scrolled to its bottom, the window shows
// the last row's number and file where the first column prints them, and each last cell where it was placed.
TEST(GrandCorpus, OpensAndShowsTheLastRowsOfTheDataTable)
{
    test::CorpusDisque c;
    EcrireGrandCorpus(c);
    c.Ouvrir();
    EXPECT_TRUE(c.t.dialogues.messages.empty());
    ASSERT_EQ(c.corpus().NbEntretiens, NbEntretiens);

    FenetreHote& data = c.t.hote.Fenetre("FrmData");
    ControleHote base = data.Controle("PictBase");
    const TableauControles cellules = data.Controles("lblmodD");
    ASSERT_EQ(cellules.Count(), 2 * NbEntretiens + 1);
    const double debord = data.Controle("LblScroll", 0).Tag().toDouble();
    EXPECT_EQ(base.Height(), debord + data.Controle("Frm_fond_Data").Height());
    EXPECT_GT(ZoneDessin::Pixels(base.Height()), 32767);
    // As the scroll bar's thumb at the end of its track would.
    base.Top(-debord);
    const QImage fenetre = renderWindow(data);
    test::EnregistrerApercu(fenetre, QStringLiteral("grand_corpus_bas_du_tableau"));
    // The window's pixel of a place (twips) on PictBase.
    const QPoint origine(ZoneDessin::Pixels(data.Controle("Frm_fond_Data").Left()),
                         ZoneDessin::Pixels(data.Controle("Frm_fond_Data").Top()) + ZoneDessin::Pixels(-debord));
    const auto pixel = [&](double x, double y) { return origine + QPoint(ZoneDessin::Pixels(x), ZoneDessin::Pixels(y)); };

    // The last row of the first column: its text on its stripe, as it prints alone.
    const double h = cellules(0).Height();
    const double y = data.Controles("lblvarD")(0).Top() + data.Controles("lblvarD")(0).Height() + 180
                     + (NbEntretiens - 1) * (h + 60);
    const QFont police = PoliceHote(base.FontName(), base.FontSize(), base.FontBold());
    const QString texte = QStringLiteral("2500  e2500.wav");
    const QFontMetrics mesures(police);
    QImage attendue(mesures.horizontalAdvance(texte), mesures.height(), QImage::Format_RGB32);
    attendue.fill(CouleurQt(0x242424));
    {
        QPainter p(&attendue);
        p.setFont(police);
        p.setPen(CouleurQt(0xC0C0C0));
        p.drawText(QPoint(0, mesures.ascent()), texte);
    }
    const QPoint debutTexte = pixel(90, y);
    EXPECT_EQ(fenetre.copy(QRect(debutTexte + QPoint(1, 0), attendue.size() - QSize(1, 0))),
              attendue.copy(QRect(QPoint(1, 0), attendue.size() - QSize(1, 0))));

    // The last interview's cell in each column, at its place, with its text; nothing below it.
    for (const int cellule : {NbEntretiens, 2 * NbEntretiens}) {
        SCOPED_TRACE(cellule);
        const ControleHote c = cellules(cellule);
        EXPECT_EQ(c.ToolTipText(), "2500");
        EXPECT_EQ(c.Caption(), cellule == NbEntretiens ? QString() : Ages[2500 % 3]);
        const QRect place(pixel(c.Left(), c.Top()), pixel(c.Left() + c.Width(), c.Top() + c.Height()) - QPoint(1, 1));
        EXPECT_EQ(PixelsClairs(fenetre, place) > 0, !c.Caption().isEmpty());
        EXPECT_EQ(PixelsClairs(fenetre, place.translated(0, place.height() + 1).intersected(fenetre.rect())), 0);
    }
    EXPECT_GT(PixelsClairs(fenetre, QRect(pixel(cellules(NbEntretiens - 1).Left(), cellules(NbEntretiens - 1).Top()),
                                          QSize(60, 12))),
              0);
}

}  // namespace
}  // namespace pavelin
