#include "transcriptions/lecture_extraits.h"

#include "support/corpus_test.h"

#include <gtest/gtest.h>

namespace pavelin {
namespace {

using test::CorpusTemporaire;

struct Extrait {
    QString debut, fin, theme, texte;
    bool operator==(const Extrait&) const = default;
};

void PrintTo(const Extrait& x, std::ostream* os)
{
    *os << '{' << x.debut.toStdString() << ", " << x.fin.toStdString() << ", " << x.theme.toStdString() << ", "
        << QString(x.texte).replace(u'\r', QStringLiteral("\\r")).toStdString() << '}';
}

// Element k of the table, 0 included.
Extrait Element(const EtatExtraits& x, std::size_t k) { return {x.XtrDeb[k], x.XtrFin[k], x.XtrThm[k], x.XtrTxt[k]}; }

struct CasExtraits {
    const char* nom;
    QStringList lignes;
    std::vector<Extrait> table;  // elements 0 to NbXtr
};

// Cases show by their name in test names and failures.
void PrintTo(const CasExtraits& c, std::ostream* os) { *os << c.nom; }

class Extraits : public testing::TestWithParam<CasExtraits> {};

// Catches wrong cuts of times and themes, markers that do not alternate, text lines given to the wrong
// extract, empty lines not folded, or a table left at its full size after a reading.
TEST_P(Extraits, CutsTheTranscriptionIntoItsExtracts)
{
    const CasExtraits& c = GetParam();
    CorpusTemporaire corpus;
    corpus.AjouterEntretien("a.wav");
    corpus.corpus().EntCours = corpus.AjouterEntretien("Entretien.Wav");
    corpus.EcrireLignes("ENTRETIEN.RTR", c.lignes);  // found without regard to case
    Lire_Extraits(corpus.t.ctx);

    const EtatExtraits& x = corpus.t.ctx.extraits;
    EXPECT_TRUE(corpus.t.dialogues.messages.empty());
    EXPECT_EQ(corpus.t.hote.Fenetre("FrmEcoute").MousePointer(), FenetreHote::Fleche);
    EXPECT_EQ(x.NbXtr, static_cast<float>(c.table.size() - 1));
    EXPECT_EQ(x.XtrDeb.Taille(), c.table.size());
    EXPECT_EQ(x.XtrTxt.Taille(), c.table.size());
    std::vector<Extrait> lue;
    for (std::size_t k = 0; k < x.XtrTxt.Taille(); ++k)
        lue.push_back(Element(x, k));
    EXPECT_EQ(lue, c.table);
}

INSTANTIATE_TEST_SUITE_P(
    Retranscriptions, Extraits,
    testing::Values(
        CasExtraits{"SansMarqueur", {"100", "<|OBS|", "", ">|OBS|"}, {{"", "", "", "100\r<|OBS|\r>|OBS|\r"}}},
        CasExtraits{"ExempleDeReference",
                    {"100", "::12::ABC suite", "alpha", "", "beta", "::15::"},
                    {{"", "", "", "100\r"}, {"12", "15", "ABC", "alpha\rbeta\r"}}},
        CasExtraits{"TexteApresLaFermeture",
                    {"::12::ABC", "alpha", "::15::", "entre", "::20::DEF", "::30::"},
                    {{"", "", "", ""}, {"12", "15", "ABC", "alpha\rentre\r"}, {"20", "30", "DEF", ""}}},
        CasExtraits{"ThemesCourts", {"::1::AB", "::2::", "::3::", "::4::"},
                    {{"", "", "", ""}, {"1", "2", "AB", ""}, {"3", "4", "", ""}}},
        CasExtraits{"ExtraitOuvertEnFin", {"::5::XYZ", "fin"}, {{"", "", "", ""}, {"5", "", "XYZ", "fin\r"}}},
        CasExtraits{"TroisMarqueursDeSuite", {"::1::AAA", "::2::", "::quoi::BBB"},
                    {{"", "", "", ""}, {"1", "2", "AAA", ""}, {"quoi", "", "BBB", ""}}},
        CasExtraits{"MarqueurIsole", {"::1::AAA", "fin :: seule", "texte", "::"},
                    {{"", "", "", ""}, {"1", "", "AAA", "texte\r"}, {"", "", "", ""}}},
        CasExtraits{"LignesVidesEnTete", {"::1::AAA", "", "", "un", "", "", "deux"},
                    {{"", "", "", ""}, {"1", "", "AAA", "\run\rdeux\r"}}},
        CasExtraits{"MarqueursDesSections", {"100", "<|OBS|", "note ::5::", ">|OBS|", "::10::ABC", "x"},
                    {{"", "", "", "100\r<|OBS|\r"}, {"5", "10", "", ">|OBS|\rx\r"}}}),
    [](const testing::TestParamInfo<CasExtraits>& info) { return std::string(info.param.nom); });

// Catches a reading without a current interview that goes on, leaves a table of the wrong size, or the
// hourglass on the listening window.
TEST(Lire_Extraits, WithoutACurrentInterviewTheBoxAndAnEmptyTable)
{
    for (const std::int16_t cours : {0, 2, -1}) {
        SCOPED_TRACE(cours);
        CorpusTemporaire corpus;
        corpus.AjouterEntretien("a.wav");
        corpus.EcrireLignes("a.Rtr", {"::1::AAA", "::2::"});
        corpus.t.ctx.extraits.NbXtr = 3;
        corpus.corpus().EntCours = cours;
        Lire_Extraits(corpus.t.ctx);
        ASSERT_EQ(corpus.t.dialogues.messages.size(), 1u);
        EXPECT_EQ(corpus.t.dialogues.messages[0].texte, "Lecture impossible!");
        EXPECT_EQ(corpus.t.dialogues.messages[0].style, 0);
        EXPECT_EQ(corpus.t.dialogues.messages[0].titre, "Orvik");
        EXPECT_EQ(corpus.t.ctx.extraits.NbXtr, 0);
        EXPECT_EQ(corpus.t.ctx.extraits.XtrDeb.Taille(), 10000u);
        EXPECT_EQ(corpus.t.ctx.extraits.XtrTxt.Taille(), 10000u);
        EXPECT_TRUE(corpus.t.ctx.extraits.XtrDeb[1].isEmpty());
        EXPECT_EQ(corpus.t.hote.Fenetre("FrmEcoute").MousePointer(), FenetreHote::Fleche);
    }
}

// Boxes that note the listening window's pointer at the moment they show.
class BoitesPointeur : public test::FakeDialogues {
public:
    int MsgBox(const QString& texte, int style, const QString& titre) override
    {
        pointeurs.push_back(hote->Fenetre("FrmEcoute").MousePointer());
        return FakeDialogues::MsgBox(texte, style, titre);
    }
    ModeleHote* hote = nullptr;
    std::vector<int> pointeurs;
};

// Catches a reading that does not show the hourglass while it works (here, while its box shows).
TEST(Lire_Extraits, TheHourglassShowsWhileItWorks)
{
    BoitesPointeur boites;
    test::FakeHorloge horloge;
    test::FakeLecteur lecteur;
    ModeleHote hote(boites, lecteur);
    boites.hote = &hote;
    Contexte ctx(boites, horloge, hote);
    Lire_Extraits(ctx);
    EXPECT_EQ(boites.pointeurs, std::vector<int>{FenetreHote::Sablier});
    EXPECT_EQ(hote.Fenetre("FrmEcoute").MousePointer(), FenetreHote::Fleche);
}

// Catches a missing transcription that shows a box, keeps the extracts of the interview read before, or
// leaves the hourglass on the listening window.
TEST(Lire_Extraits, WithoutATranscriptionTheTableIsEmptiedSilently)
{
    CorpusTemporaire corpus;
    corpus.corpus().EntCours = corpus.AjouterEntretien("a.wav");
    corpus.EcrireLignes("a.Rtr", {"::1::AAA", "::2::"});
    Lire_Extraits(corpus.t.ctx);
    ASSERT_EQ(corpus.t.ctx.extraits.NbXtr, 1);
    corpus.corpus().EntCours = corpus.AjouterEntretien("b.wav");
    Lire_Extraits(corpus.t.ctx);
    EXPECT_TRUE(corpus.t.dialogues.messages.empty());
    EXPECT_EQ(corpus.t.ctx.extraits.NbXtr, 0);
    EXPECT_EQ(corpus.t.ctx.extraits.XtrDeb.Taille(), 10000u);
    EXPECT_TRUE(corpus.t.ctx.extraits.XtrDeb[1].isEmpty());
    EXPECT_EQ(corpus.t.hote.Fenetre("FrmEcoute").MousePointer(), FenetreHote::Fleche);
}

// Catches a table that stops or fails at its initial 9,999 extracts.
TEST(Lire_Extraits, MoreExtractsThanTheInitialTableHolds)
{
    CorpusTemporaire corpus;
    corpus.corpus().EntCours = corpus.AjouterEntretien("a.wav");
    QStringList lignes;
    for (int k = 1; k <= 10001; ++k)
        lignes << QStringLiteral("::%1::T%2").arg(k).arg(k % 10) << QStringLiteral("::%1::").arg(k + 1);
    corpus.EcrireLignes("a.Rtr", lignes);
    Lire_Extraits(corpus.t.ctx);
    EXPECT_EQ(corpus.t.ctx.extraits.NbXtr, 10001);
    EXPECT_EQ(corpus.t.ctx.extraits.XtrDeb.Taille(), 10002u);
    EXPECT_EQ(corpus.t.ctx.extraits.XtrDeb[10001], "10001");
    EXPECT_EQ(corpus.t.ctx.extraits.XtrFin[10001], "10002");
}

}  // namespace
}  // namespace pavelin
