// Semantics of the host window model: windows, controls, properties, control arrays, z-order.
#include "host/host_error.h"
#include "host/modele_hote.h"
#include "support/contexte_test.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <optional>

namespace pavelin {
namespace {

using G = GenreControle;

struct ControleNomme {
    const char* fenetre;
    const char* nom;
    G genre;
    bool tableau;
};

// Every control the corpus code names, with its kind and whether it is a control array.
const ControleNomme ControlesNommes[] = {
    {"FrmPrincipal", "CmDlg", G::CommonDialog, false},
    {"FrmPrincipal", "lblCaption", G::Label, true},
    {"FrmPrincipal", "etq", G::Label, true},
    {"FrmPrincipal", "ImgSurlig", G::Image, true},
    {"FrmPrincipal", "ShpThm", G::Shape, true},
    {"FrmPrincipal", "Lblthm", G::Label, true},
    {"FrmPrincipal", "lblpiste", G::Label, true},
    {"FrmPrincipal", "lblfich", G::Label, true},
    {"FrmPrincipal", "ImgEnt", G::Image, true},
    {"FrmPrincipal", "ShpFich", G::Shape, true},
    {"FrmPrincipal", "ImgOnOff", G::Image, true},
    {"FrmPrincipal", "ImgPlay", G::Image, true},
    {"FrmPrincipal", "ImgOn", G::Image, false},
    {"FrmPrincipal", "ImgOff", G::Image, false},
    {"FrmPrincipal", "Frm_entretiens", G::Frame, false},
    {"FrmPrincipal", "Frm_fond_entretiens", G::Frame, false},
    {"FrmPrincipal", "ProgressBar1", G::ProgressBar, false},
    {"FrmPrincipal", "LigneTps", G::Line, true},
    {"FrmPrincipal", "PictTps", G::PictureBox, false},
    {"FrmPrincipal", "LblCoul", G::Label, true},
    {"FrmPrincipal", "ShpCoul", G::Shape, true},
    {"FrmPrincipal", "ImgCoul", G::Image, true},
    {"FrmPrincipal", "Frm_thm", G::Frame, false},
    {"FrmPrincipal", "ShpScroll", G::Shape, false},
    {"FrmPrincipal", "LblScroll", G::Label, false},
    {"FrmPrincipal", "LigneScroll", G::Line, false},
    {"FrmEcoute", "Media", G::Player, false},
    {"FrmEcoute", "lblfich", G::Label, false},
    {"FrmEcoute", "CmDlg", G::CommonDialog, false},
    {"FrmEcoute", "Shp_visu", G::Shape, false},
    {"FrmEcoute", "Curseur", G::Shape, false},
    {"FrmEcoute", "Picture1", G::PictureBox, false},
    {"FrmEcoute", "Pict_tps", G::PictureBox, false},
    {"FrmEcoute", "PictLect", G::PictureBox, false},
    {"FrmEcoute", "Pict_zoom", G::PictureBox, false},
    {"FrmEcoute", "Pict_tpsZ", G::PictureBox, false},
    {"FrmEcoute", "ZoomSelect", G::Shape, false},
    {"FrmEcoute", "ImgBulleBlanche", G::Image, false},
    {"FrmEcoute", "ProgressBar1", G::ProgressBar, false},
    {"FrmEcoute", "TxtCtrl", G::TextBox, false},
    {"FrmEcoute", "LblXtr", G::Label, true},
    {"FrmEcoute", "ShpXtr", G::Shape, true},
    {"FrmEcoute", "ShpXtrInt", G::Shape, true},
    {"FrmEcoute", "LblXtrZ", G::Label, true},
    {"FrmEcoute", "LbltitreXtrZ", G::Label, true},
    {"FrmEcoute", "LbltxtXtrZ", G::Label, true},
    {"FrmEcoute", "ShpXtrZ", G::Shape, true},
    {"FrmEcoute", "ShpXtrIntZ", G::Shape, true},
    {"FrmEcoute", "Imgbulle", G::Image, true},
    {"FrmEcoute", "ImgBulleInt", G::Image, true},
    {"FrmEcoute", "ImgBulleBas", G::Image, true},
    {"FrmEcoute", "HG", G::Image, false},
    {"FrmEcoute", "CH", G::Image, false},
    {"FrmEcoute", "HDimg", G::Image, false},
    {"FrmEcoute", "CG", G::Image, false},
    {"FrmEcoute", "C", G::Image, false},
    {"FrmEcoute", "CD", G::Image, false},
    {"FrmEcoute", "BG", G::Image, false},
    {"FrmEcoute", "CB", G::Image, false},
    {"FrmEcoute", "BD", G::Image, false},
    {"FrmCadreThms", "LblCoul", G::Label, true},
    {"FrmCadreThms", "ShpCoul", G::Shape, true},
    {"FrmCadreThms", "ImgCoul", G::Image, true},
    {"FrmCadreThms", "FrmThms", G::Frame, false},
    {"FrmListeThm", "LblCoul", G::Label, true},
    {"FrmListeThm", "ShpCoul2", G::Shape, true},
    {"FrmListeThm", "ShpThm", G::Shape, true},
    {"FrmListeThm", "ImgCoul", G::Image, true},
    {"FrmListeThm", "ImgCroix", G::Image, true},
    {"FrmListeThm", "Img3pts", G::Image, true},
    {"FrmListeThm", "lbl_fermer", G::Label, true},
    {"FrmData", "lblvarD", G::Label, true},
    {"FrmData", "lblmodD", G::Label, true},
    {"FrmData", "PictBase", G::PictureBox, false},
    {"FrmData", "Frm_fond_Data", G::Frame, false},
    {"FrmData", "ShpScroll", G::Shape, true},
    {"FrmData", "LblScroll", G::Label, true},
    {"FrmData", "LigneScroll", G::Line, true},
    {"FrmTAP", "PictTAP", G::PictureBox, false},
    {"FrmTAP", "lblvar", G::Label, true},
    {"FrmTAP", "lblmod", G::Label, true},
    {"FrmTAP", "ImgOnOffD", G::Image, true},
    {"FrmTAP", "ShpTAP", G::Shape, true},
    {"FrmTAP", "LblTestLong", G::Label, false},
};

// Catches a control the corpus code needs that the design definitions lack, or of the wrong kind.
TEST(ModeleHote, ChaqueControleNommeExisteAvecSonGenre)
{
    test::ContexteTest t;
    for (const ControleNomme& c : ControlesNommes) {
        SCOPED_TRACE(QStringLiteral("%1.%2").arg(c.fenetre, c.nom).toStdString());
        FenetreHote& f = t.hote.Fenetre(c.fenetre);
        ControleHote controle = c.tableau ? f.Controle(c.nom, 0) : f.Controle(c.nom);
        EXPECT_EQ(controle.Genre(), c.genre);
        if (c.tableau) {
            EXPECT_GE(f.Controles(c.nom).Count(), 1);
        }
    }
}

// Catches fixed arrays the corpus code addresses beyond element 0 without loading them.
TEST(ModeleHote, TableauxFixesDeConception)
{
    test::ContexteTest t;
    FenetreHote& principal = t.hote.Fenetre("FrmPrincipal");
    EXPECT_EQ(principal.Controles("ImgSurlig").Indices(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(principal.Controles("etq").Indices(), (std::vector<int>{0, 1}));
    EXPECT_EQ(principal.Controles("lblCaption").Indices(), (std::vector<int>{0, 1}));
}

// Catches a window or control name matched with its case (a second window made for another
// spelling), or an unknown window made up instead of refused.
TEST(ModeleHote, NomsSansCasseEtFenetreInconnue)
{
    test::ContexteTest t;
    FenetreHote& principal = t.hote.Fenetre("FrmPrincipal");
    principal.MousePointer(11);
    for (const char* nom : {"frmprincipal", "FRMPRINCIPAL", "fRmPrInCiPaL"}) {
        SCOPED_TRACE(nom);
        FenetreHote& meme = t.hote.Fenetre(nom);
        EXPECT_EQ(&meme, &principal);
        EXPECT_EQ(meme.Nom(), "FrmPrincipal");
        EXPECT_EQ(meme.MousePointer(), 11);
    }
    EXPECT_EQ(principal.Controle("imgon").Genre(), G::Image);
    EXPECT_EQ(principal.Controles("SHPTHM").Count(), 1);
    for (const char* nom : {"FrmInconnue", "", "FrmPrincipal "}) {
        SCOPED_TRACE(nom);
        EXPECT_THROW(t.hote.Fenetre(nom), HostError);
    }
}

// Catches element bookkeeping faults: Count with gaps, reloading a freed index, refusals.
TEST(ModeleHote, ChargementEtDechargementDesElements)
{
    test::ContexteTest t;
    TableauControles bars = t.hote.Fenetre("FrmPrincipal").Controles("ShpThm");
    bars.Load(1);
    bars.Load(2);
    bars.Load(5);
    EXPECT_EQ(bars.Count(), 4);
    EXPECT_EQ(bars.Indices(), (std::vector<int>{0, 1, 2, 5}));
    bars.Unload(2);
    EXPECT_EQ(bars.Count(), 3);
    EXPECT_FALSE(bars.Existe(2));
    EXPECT_TRUE(bars.Existe(5));
    bars.Load(2);
    EXPECT_EQ(bars.Count(), 4);

    struct Refus {
        const char* cas;
        std::function<void()> operation;
    };
    const Refus refus[] = {
        {"index occupé", [&] { bars.Load(1); }},
        {"index négatif", [&] { bars.Load(-1); }},
        {"décharger le modèle", [&] { bars.Unload(0); }},
        {"décharger un absent", [&] { bars.Unload(9); }},
        {"lire un absent", [&] { bars(9).Left(); }},
        {"élément sans indice", [&] { t.hote.Fenetre("FrmPrincipal").Controle("ShpThm"); }},
        {"contrôle simple indicé", [&] { t.hote.Fenetre("FrmPrincipal").Controle("ImgOn", 0); }},
        {"contrôle simple comme tableau", [&] { t.hote.Fenetre("FrmPrincipal").Controles("ImgOn"); }},
        {"contrôle inconnu", [&] { t.hote.Fenetre("FrmPrincipal").Controle("Inconnu"); }},
    };
    for (const Refus& r : refus) {
        SCOPED_TRACE(r.cas);
        EXPECT_THROW(r.operation(), HostError);
    }
    EXPECT_EQ(bars.Count(), 4);
}

// Catches a handle that outlives its element and silently reaches another one.
TEST(ModeleHote, PoigneeDunElementDecharge)
{
    test::ContexteTest t;
    TableauControles rows = t.hote.Fenetre("FrmPrincipal").Controles("lblfich");
    ControleHote row = rows.Load(1);
    row.Caption("a.wav");
    rows.Unload(1);
    EXPECT_THROW(row.Caption(), HostError);
    rows.Load(1);
    EXPECT_EQ(row.Caption(), QString());
}

// Catches a loaded element missing a property of its template, or shown at once.
TEST(ModeleHote, ChargementCopieLeModele)
{
    test::ContexteTest t;
    FenetreHote& f = t.hote.Fenetre("FrmListeThm");
    QImage picture(3, 2, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QImage icone(4, 4, QImage::Format_ARGB32);
    icone.fill(Qt::blue);
    f.Controle("ImgCroix", 0).Visible(true).Left(111).Top(222).Stretch(true).Width(333).Height(444).Tag("t")
        .ToolTipText("bulle").Picture(picture).MouseIcon(icone);
    ControleHote croix = f.Controles("ImgCroix").Load(3);
    EXPECT_FALSE(croix.Visible());
    EXPECT_EQ(croix.Left(), 111);
    EXPECT_EQ(croix.Top(), 222);
    EXPECT_EQ(croix.Width(), 333);
    EXPECT_EQ(croix.Height(), 444);
    EXPECT_EQ(croix.Tag(), "t");
    EXPECT_EQ(croix.ToolTipText(), "bulle");
    EXPECT_TRUE(croix.Stretch());
    EXPECT_EQ(croix.Picture(), picture);
    EXPECT_EQ(croix.MouseIcon(), icone);

    f.Controle("LblCoul", 0).Caption("x").BackColor(0x123456).ForeColor(0x636363).BackStyle(0).FontSize(11);
    ControleHote label = f.Controles("LblCoul").Load(1);
    EXPECT_EQ(label.Caption(), "x");
    EXPECT_EQ(label.BackColor(), 0x123456);
    EXPECT_EQ(label.ForeColor(), 0x636363);
    EXPECT_EQ(label.BackStyle(), 0);
    EXPECT_EQ(label.FontSize(), 11);

    f.Controle("ShpThm", 0).DrawMode(13).BorderColor(0x111111);
    ControleHote shape = f.Controles("ShpThm").Load(1);
    EXPECT_EQ(shape.DrawMode(), 13);
    EXPECT_EQ(shape.BorderColor(), 0x111111);
}

// Catches a loaded element that follows its template's later changes, or whose own writes reach its
// template or the elements loaded beside it.
TEST(ModeleHote, ElementChargeGardeSesValeurs)
{
    test::ContexteTest t;
    FenetreHote& f = t.hote.Fenetre("FrmListeThm");
    TableauControles labels = f.Controles("LblCoul");
    ControleHote modele = labels(0);
    modele.Caption("avant").Top(100).Tag("a").ForeColor(0x111111).FontSize(9);
    ControleHote premier = labels.Load(1);
    ControleHote second = labels.Load(2);
    modele.Caption("après").Top(200).Tag("b").ForeColor(0x222222).FontSize(12);
    second.Caption("propre").Left(50).ToolTipText("bulle").BackStyle(0);
    ControleHote troisieme = labels.Load(3);

    struct Attendu {
        ControleHote controle;
        const char* caption;
        double top, left;
        const char* tag;
        Couleur fore;
        double fontSize;
        const char* bulle;
    };
    const double gauche = modele.Left();
    for (const Attendu& a : {Attendu{premier, "avant", 100, gauche, "a", 0x111111, 9, ""},
                             Attendu{second, "propre", 100, 50, "a", 0x111111, 9, "bulle"},
                             Attendu{modele, "après", 200, gauche, "b", 0x222222, 12, ""},
                             Attendu{troisieme, "après", 200, gauche, "b", 0x222222, 12, ""}}) {
        SCOPED_TRACE(a.controle.Index());
        EXPECT_EQ(a.controle.Caption(), a.caption);
        EXPECT_EQ(a.controle.Top(), a.top);
        EXPECT_EQ(a.controle.Left(), a.left);
        EXPECT_EQ(a.controle.Tag(), a.tag);
        EXPECT_EQ(a.controle.ForeColor(), a.fore);
        EXPECT_EQ(a.controle.FontSize(), a.fontSize);
        EXPECT_EQ(a.controle.ToolTipText(), a.bulle);
        EXPECT_EQ(a.controle.BackStyle(), a.controle.Index() == 2 ? 0 : 1);
    }
}

// Catches an element looked up at the place of another once gaps and late loads broke the run of indices.
TEST(ModeleHote, ElementsTrouvesMalgreLesLacunes)
{
    test::ContexteTest t;
    TableauControles barres = t.hote.Fenetre("FrmPrincipal").Controles("ShpThm");
    for (int i = 1; i <= 6; ++i)
        barres.Load(i).Tag(i);
    barres.Unload(2);
    barres.Unload(4);
    barres.Load(4).Tag(40);
    barres.Load(1000).Tag(1000);
    EXPECT_EQ(barres.Indices(), (std::vector<int>{0, 1, 3, 4, 5, 6, 1000}));
    EXPECT_EQ(barres.DernierIndice(), 1000);
    for (const auto& [index, tag] : std::vector<std::pair<int, const char*>>{
             {1, "1"}, {3, "3"}, {4, "40"}, {5, "5"}, {6, "6"}, {1000, "1000"}}) {
        SCOPED_TRACE(index);
        EXPECT_TRUE(barres.Existe(index));
        EXPECT_EQ(barres(index).Tag(), tag);
        EXPECT_EQ(t.hote.Fenetre("FrmPrincipal").Controle("ShpThm", index).Tag(), tag);
    }
    for (const int absent : {2, 7, 999, 1001}) {
        SCOPED_TRACE(absent);
        EXPECT_FALSE(barres.Existe(absent));
        EXPECT_THROW(barres(absent), HostError);
    }
}

// Catches an unloaded window that keeps its run-time state instead of coming back as designed.
TEST(ModeleHote, FenetreRecreeeApresDechargement)
{
    test::ContexteTest t;
    FenetreHote& f = t.hote.Fenetre("FrmPrincipal");
    const double hauteurDessin = f.Controle("Frm_entretiens").Height();
    ControleHote ligne = f.Controles("LigneTps").Load(1);
    f.Controle("Frm_entretiens").Height(123);
    f.MousePointer(11).Caption("titre").Show();
    f.Unload();
    EXPECT_FALSE(f.Chargee());
    EXPECT_EQ(f.Controles("LigneTps").Count(), 1);
    EXPECT_THROW(ligne.X1(), HostError);
    EXPECT_EQ(f.Controle("Frm_entretiens").Height(), hauteurDessin);
    EXPECT_EQ(f.MousePointer(), 0);
    EXPECT_EQ(f.Caption(), QString());
    EXPECT_FALSE(f.Visible());
}

// Catches a handle kept across an unload that no longer reaches its window.
TEST(ModeleHote, PoigneeApresDechargementDeLaFenetre)
{
    test::ContexteTest t;
    ControleHote lbl = t.hote.Fenetre("FrmEcoute").Controle("lblfich");
    lbl.Caption("avant");
    t.hote.Fenetre("FrmEcoute").Unload();
    EXPECT_EQ(lbl.Caption(), QString());
    EXPECT_TRUE(t.hote.Fenetre("FrmEcoute").Chargee());
}

// Catches a text that elements share (their Tag, Caption or ToolTipText) let go while an element still holds
// it, or taken for another text, as elements are loaded, written and unloaded in turns.
TEST(ModeleHote, TextesPartagesParLesElements)
{
    test::ContexteTest t;
    const TableauControles cellules = t.hote.Fenetre("FrmData").Controles("lblmodD");
    struct Textes {
        QString tag, caption, bulle;
    };
    std::map<int, Textes> attendus;
    const auto ecrire = [&](int i, const Textes& x) {
        cellules(i).Tag(x.tag).Caption(x.caption).ToolTipText(x.bulle);
        attendus[i] = x;
    };
    const auto charger = [&](int i) {
        cellules.Load(i);
        attendus[i] = attendus[0];
    };
    const auto decharger = [&](int i) {
        cellules.Unload(i);
        attendus.erase(i);
    };
    ecrire(0, {"", "modèle", "bulle"});
    for (int i = 1; i <= 6; ++i) {
        charger(i);
        if (i % 2 == 0)
            ecrire(i, {QString::number(i % 4), QStringLiteral("c%1").arg(i % 4), QStringLiteral("b%1").arg(i)});
    }
    decharger(2);
    decharger(3);
    ecrire(4, {"neuf", "neuve", "b4"});
    cellules(5).Tag(2);   // the text of a number, the same as element 6's
    attendus[5].tag = "2";
    decharger(6);
    cellules(1).Tag("2");
    attendus[1].tag = "2";
    charger(2);
    ecrire(0, {"zéro", "autre", "bulle"});
    charger(7);
    for (const auto& [i, x] : attendus) {
        SCOPED_TRACE(i);
        EXPECT_EQ(cellules(i).Tag(), x.tag);
        EXPECT_EQ(cellules(i).Caption(), x.caption);
        EXPECT_EQ(cellules(i).ToolTipText(), x.bulle);
    }
}

// Catches rare or particular properties (a line's colour, its ends) that elements share let go while an element
// still holds them, written where others read them, or left to a later element that takes their place, as the
// elements and their template are loaded, written and unloaded in turns.
TEST(ModeleHote, ProprietesRaresPartageesParLesElements)
{
    test::ContexteTest t;
    const TableauControles lignes = t.hote.Fenetre("FrmPrincipal").Controles("LigneTps");
    struct Valeurs {
        Couleur bord;
        double x1;
    };
    std::map<int, Valeurs> attendues;
    const auto ecrire = [&](int i, std::optional<Couleur> bord, std::optional<double> x1) {
        if (bord)
            attendues[i].bord = lignes(i).BorderColor(*bord).BorderColor();
        if (x1)
            attendues[i].x1 = lignes(i).X1(*x1).X1();
    };
    const auto charger = [&](int i) {
        lignes.Load(i);
        attendues[i] = attendues[0];
    };
    const auto decharger = [&](int i) {
        lignes.Unload(i);
        attendues.erase(i);
    };
    ecrire(0, 0x010101, 10);
    for (int i = 1; i <= 6; ++i)
        charger(i);
    ecrire(2, 0x020202, {});
    ecrire(3, {}, 30);
    ecrire(0, 0x646464, 1000);
    decharger(1);
    decharger(2);
    charger(7);
    ecrire(7, {}, 70);
    decharger(4);
    decharger(5);
    ecrire(6, 0x060606, {});
    charger(8);
    ecrire(0, {}, 2000);
    ecrire(8, 0x080808, 80);
    charger(2);
    for (const auto& [i, v] : attendues) {
        SCOPED_TRACE(i);
        EXPECT_EQ(lignes(i).BorderColor(), v.bord);
        EXPECT_EQ(lignes(i).X1(), v.x1);
    }
}

// Catches a table of rare properties that never gives back the number of a set let go: a corpus opened again
// and again would hold ever more of them.
TEST(ModeleHote, RaresPartageesReprennentLeNumeroLache)
{
    RaresPartagees rares;
    const RaresPartagees::Numero modele = rares.Nouvelles(3, ProprietesRares());
    rares.Garder(modele);
    const RaresPartagees::Numero copie = rares.Propres(modele);
    EXPECT_NE(copie, modele);
    EXPECT_EQ(rares.Groupe(copie), 3);
    rares.Lacher(copie);
    EXPECT_EQ(rares.Propres(modele), modele);   // held by one alone now
    rares.Garder(modele);
    EXPECT_EQ(rares.Propres(modele), copie);
}

// Catches numbers written to Tag or ToolTipText kept as numbers, or written in an unexpected form.
TEST(ModeleHote, TagEnTexte)
{
    test::ContexteTest t;
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    ControleHote shape = t.hote.Fenetre("FrmPrincipal").Controle("ShpThm", 0);
    ControleHote cellule = t.hote.Fenetre("FrmData").Controle("lblmodD", 0);
    struct Cas {
        double nombre;
        const char* texte;
    };
    const Cas cas[] = {{7, "7"},         {0, "0"},         {-3, "-3"},       {1000, "1000"}, {123456, "123456"},
                       {2.5, "2,5"},     {-0.0, "0"},      {65535, "65535"}, {65536, "65536"}, {0.5, "0,5"},
                       {7, "7"}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.texte);
        EXPECT_EQ(shape.Tag(c.nombre).Tag(), QString::fromUtf8(c.texte));
        EXPECT_EQ(cellule.ToolTipText(c.nombre).ToolTipText(), QString::fromUtf8(c.texte));
    }
    EXPECT_EQ(shape.Tag(QStringLiteral("12")).Tag(), "12");
    QLocale::setDefault(QLocale::c());
}

// Catches an image that ignores Stretch: false takes the picture's size, true keeps its own.
TEST(ModeleHote, StretchEtTailleDeLImage)
{
    test::ContexteTest t;
    FenetreHote& f = t.hote.Fenetre("FrmEcoute");
    QImage picture(10, 4, QImage::Format_RGB32);
    picture.fill(Qt::green);
    ControleHote piece = f.Controles("Imgbulle").Load(1);
    piece.Stretch(true).Width(1000).Height(500).Picture(picture);
    EXPECT_EQ(piece.Width(), 1000);
    EXPECT_EQ(piece.Height(), 500);
    piece.Stretch(false);
    EXPECT_EQ(piece.Width(), 150);
    EXPECT_EQ(piece.Height(), 60);
    QImage autre(2, 8, QImage::Format_RGB32);
    piece.Picture(autre);
    EXPECT_EQ(piece.Width(), 30);
    EXPECT_EQ(piece.Height(), 120);
    // The bubble pieces of the design take their pictures' sizes too.
    EXPECT_EQ(f.Controle("HG").Width(), f.Controle("HG").Picture().width() * 15);
}

// Catches colours altered on the way in (they are stored as written, drawn by their low 24 bits).
TEST(ModeleHote, CouleursGardeesTellesQuelles)
{
    test::ContexteTest t;
    ControleHote label = t.hote.Fenetre("FrmPrincipal").Controle("LblCoul", 0);
    for (Couleur couleur : {0x000000, 0x808080, 0xFFFFFF, 0x0000FF, -2147483643, 0x1000000}) {
        SCOPED_TRACE(couleur);
        EXPECT_EQ(label.BackColor(couleur).BackColor(), couleur);
        EXPECT_EQ(label.ForeColor(couleur).ForeColor(), couleur);
    }
    EXPECT_EQ(CouleurQt(0x123456), QColor(0x56, 0x34, 0x12));
    EXPECT_EQ(CouleurQt(0x1123456), QColor(0x56, 0x34, 0x12));
}

// Catches refused values accepted, or accepted values refused.
TEST(ModeleHote, ValeursRefusees)
{
    test::ContexteTest t;
    FenetreHote& f = t.hote.Fenetre("FrmPrincipal");
    ControleHote shape = f.Controle("ShpThm", 0);
    struct Refus {
        const char* cas;
        std::function<void()> operation;
    };
    const Refus refus[] = {
        {"largeur négative", [&] { shape.Width(-1); }},
        {"hauteur négative", [&] { shape.Height(-0.5); }},
        {"largeur infinie", [&] { shape.Width(std::numeric_limits<double>::infinity()); }},
        {"propriété d'un autre genre", [&] { shape.Caption("x"); }},
        {"méthode d'un autre genre", [&] { shape.Cls(); }},
        {"coordonnée de ligne sur une forme", [&] { shape.X1(3); }},
        {"place d'une ligne", [&] { f.Controle("LigneTps", 0).Left(3); }},
        {"BackStyle inconnu", [&] { shape.BackStyle(2); }},
        {"pointeur inconnu", [&] { f.MousePointer(42); }},
        {"ZOrder inconnu", [&] { shape.ZOrder(2); }},
    };
    for (const Refus& r : refus) {
        SCOPED_TRACE(r.cas);
        EXPECT_THROW(r.operation(), HostError);
    }
    EXPECT_NO_THROW(shape.Width(0).Height(0).Left(-500).Top(-20));
    for (int pointeur : {FenetreHote::Defaut, FenetreHote::Fleche, FenetreHote::Sablier, FenetreHote::FlecheSablier})
        EXPECT_EQ(f.MousePointer(pointeur).MousePointer(), pointeur);
}

// Catches a progress bar that accepts a maximum not above its minimum or a value out of range.
TEST(ModeleHote, BarreDeProgression)
{
    test::ContexteTest t;
    ControleHote barre = t.hote.Fenetre("FrmPrincipal").Controle("ProgressBar1");
    EXPECT_EQ(barre.Min(), 0);
    barre.Max(10).Value(10);
    EXPECT_THROW(barre.Max(0), HostError);
    EXPECT_THROW(barre.Max(-5), HostError);
    EXPECT_EQ(barre.Max(), 10);
    EXPECT_THROW(barre.Value(11), HostError);
    EXPECT_THROW(barre.Value(-1), HostError);
    barre.Max(4);
    EXPECT_EQ(barre.Value(), 4);
    EXPECT_NO_THROW(barre.Max(0.5).Value(0));
}

// Catches a z-order that ignores ZOrder or lets a label cover a picture box.
TEST(ModeleHote, OrdreZParConteneur)
{
    test::ContexteTest t;
    FenetreHote& f = t.hote.Fenetre("FrmPrincipal");
    auto premier = [&](const QString& conteneur) { return f.OrdreZ(conteneur).front(); };
    auto dernier = [&](const QString& conteneur) { return f.OrdreZ(conteneur).back(); };
    const QString panneau = QStringLiteral("Frm_entretiens");
    f.Controles("lblfich").Load(1);
    f.Controles("ImgEnt").Load(1).ZOrder();
    EXPECT_EQ(premier(panneau), "ImgEnt(1)");
    f.Controle("lblfich", 1).ZOrder();
    EXPECT_EQ(premier(panneau), "lblfich(1)");
    f.Controle("lblfich", 1).ZOrder(1);
    EXPECT_EQ(dernier(panneau), "lblfich(1)");
    // A graphical control brought to the front stays behind the windowed ones of its container.
    f.Controle("lblCaption", 1).ZOrder();
    EXPECT_EQ(f.OrdreZ().front(), "ProgressBar1");
    EXPECT_NE(std::find(f.OrdreZ().begin(), f.OrdreZ().end(), "lblCaption(1)"), f.OrdreZ().end());
    // Containers hold their own order.
    EXPECT_EQ(f.OrdreZ("Frm_fond_entretiens"), std::vector<QString>{"Frm_entretiens"});
}

// Catches a loaded element that covers the arrays declared in front of its own (a bar over its label's
// text), or that goes behind the elements of its array loaded before it.
TEST(ModeleHote, ElementChargeDevantSonTableauSeulement)
{
    test::ContexteTest t;
    FenetreHote& f = t.hote.Fenetre("FrmEcoute");
    TableauControles barres = f.Controles("ShpXtr");
    TableauControles etiquettes = f.Controles("LblXtr");
    etiquettes.Load(1);
    barres.Load(1);
    barres.Load(2);
    etiquettes.Load(2);
    const std::vector<QString> ordre = f.OrdreZ();
    auto rang = [&](const char* nom) { return std::find(ordre.begin(), ordre.end(), nom) - ordre.begin(); };
    EXPECT_LT(rang("LblXtr(1)"), rang("ShpXtr(2)"));
    EXPECT_LT(rang("LblXtr(2)"), rang("LblXtr(1)"));
    EXPECT_LT(rang("ShpXtr(2)"), rang("ShpXtr(1)"));
    EXPECT_LT(rang("ShpXtr(1)"), rang("ShpXtr(0)"));
    // Once its frontmost element is gone or sent back, an array still loads in front of the rest of it.
    barres.Unload(2);
    barres(1).ZOrder(1);
    barres.Load(3);
    const std::vector<QString> apres = f.OrdreZ();
    auto rangApres = [&](const char* nom) { return std::find(apres.begin(), apres.end(), nom) - apres.begin(); };
    EXPECT_LT(rangApres("ShpXtr(3)"), rangApres("ShpXtr(0)"));
    EXPECT_LT(rangApres("LblXtr(1)"), rangApres("ShpXtr(3)"));
}

// Catches a rebuild that fails on the gap an interrupted build left, or a last row taken from Count.
TEST(ModeleHote, ReconstructionApresUneLacune)
{
    test::ContexteTest t;
    TableauControles lignes = t.hote.Fenetre("FrmPrincipal").Controles("lblfich");
    EXPECT_EQ(lignes.DernierIndice(), 0);
    for (int i = 1; i <= 5; ++i)
        lignes.Load(i);
    lignes.Unload(3);
    EXPECT_EQ(lignes.Count(), 5);
    EXPECT_EQ(lignes.DernierIndice(), 5);
    lignes.DechargerSaufModele();
    EXPECT_EQ(lignes.Indices(), std::vector<int>{0});
    EXPECT_NO_THROW(lignes.Load(lignes.DernierIndice() + 1));
    lignes.DechargerSaufModele();
    lignes.DechargerSaufModele();
    EXPECT_EQ(lignes.Count(), 1);
}

// Catches places or sizes held with less than a double's precision (the rows of 32,767 interviews lie past
// 2^23 twips, where a 32-bit float keeps no half twip), or indices held in 16 bits (a cell for each interview
// and variable, a bar for each extract: hundreds of thousands of elements).
TEST(ModeleHote, PlacesEtIndicesDUnGrandCorpus)
{
    test::ContexteTest t;
    FenetreHote& data = t.hote.Fenetre("FrmData");
    const TableauControles cellules = data.Controles("lblmodD");
    cellules.Load(983010).Top(9830475.5).Height(240.25).Left(16777217);
    const ControleHote loin = data.Controle("lblmodD", 983010);
    EXPECT_EQ(loin.Top(), 9830475.5);
    EXPECT_EQ(loin.Height(), 240.25);
    EXPECT_EQ(loin.Left(), 16777217);
    EXPECT_EQ(cellules.DernierIndice(), 983010);
    EXPECT_EQ(cellules.Count(), 2);
}

// Catches a place, line end or progress value that is not a finite number being stored (a control
// placed nowhere; rendering a bar cast NaN to an integer).
TEST(ModeleHote, PlacesNonFiniesRefusees)
{
    test::ContexteTest t;
    FenetreHote& f = t.hote.Fenetre("FrmPrincipal");
    ControleHote label = f.Controle("lblCaption", 1);
    ControleHote ligne = f.Controle("LigneScroll");
    ControleHote barre = f.Controle("ProgressBar1").Max(10).Value(5);
    const std::function<void(double)> ecritures[] = {
        [&](double v) { label.Left(v); }, [&](double v) { label.Top(v); },   [&](double v) { label.Width(v); },
        [&](double v) { label.Height(v); }, [&](double v) { ligne.X1(v); },  [&](double v) { ligne.X2(v); },
        [&](double v) { ligne.Y1(v); },     [&](double v) { ligne.Y2(v); },  [&](double v) { barre.Max(v); },
        [&](double v) { barre.Value(v); },
    };
    for (double v : {std::nan(""), HUGE_VAL, -HUGE_VAL}) {
        for (std::size_t i = 0; i < std::size(ecritures); ++i) {
            SCOPED_TRACE(testing::Message() << v << " #" << i);
            EXPECT_THROW(ecritures[i](v), HostError);
        }
    }
    EXPECT_EQ(label.Left(), 1080);
    EXPECT_EQ(ligne.X1(), 15030);
    EXPECT_EQ(barre.Max(), 10);
    EXPECT_EQ(barre.Value(), 5);
    EXPECT_NO_THROW(label.Left(-1e6).Top(1e7));
}

// Catches the highlight's edge pieces designed at 0 x 0 (the frame showed no edges).
TEST(ModeleHote, PiecesDeSurlignageALaTailleDeLeurImage)
{
    test::ContexteTest t;
    TableauControles pieces = t.hote.Fenetre("FrmPrincipal").Controles("ImgSurlig");
    for (int piece = 0; piece < 8; ++piece) {
        SCOPED_TRACE(piece);
        ControleHote p = pieces(piece);
        EXPECT_EQ(p.Width(), p.Picture().width() * 15.0);
        EXPECT_EQ(p.Height(), p.Picture().height() * 15.0);
        EXPECT_GT(p.Width() * p.Height(), 0);
        EXPECT_EQ(p.Stretch(), piece % 2 == 1);
    }
}

// Catches a design that fails half-way leaving a window marked loaded with half its controls, or an
// array declared without its template.
TEST(ModeleHote, ConceptionInterrompueNeLaisseRien)
{
    test::ContexteTest t;
    int essais = 0;
    FenetreHote f(t.hote, "Essai", [&](FenetreHote& w) {
        ++essais;
        w.Ajouter(G::Label, "a");
        w.Ajouter(G::Label, "sansModele", 1);
    });
    EXPECT_THROW(f.Controle("a"), HostError);
    EXPECT_FALSE(f.Chargee());
    EXPECT_THROW(f.Controle("a"), HostError);
    EXPECT_EQ(essais, 2);
}

// Catches a dialog that does not go through Dialogues or keeps a name after a cancel.
TEST(ModeleHote, DialogueParDialogues)
{
    test::ContexteTest t;
    ControleHote dlg = t.hote.Fenetre("FrmPrincipal").Controle("CmDlg");
    t.dialogues.fichiersChoisis.push_back("/corpus/a.Crp");
    dlg.FileName("").DialogTitle("Choisissez un Corpus").Filter("Fichiers Corpus (*Crp)|*.Crp").DefaultExt("Crp")
        .ShowOpen();
    EXPECT_EQ(dlg.FileName(), "/corpus/a.Crp");
    ASSERT_EQ(t.dialogues.ouvertures.size(), 1u);
    EXPECT_EQ(t.dialogues.ouvertures[0].titre, "Choisissez un Corpus");
    EXPECT_EQ(t.dialogues.ouvertures[0].filtre, "Fichiers Corpus (*Crp)|*.Crp");
    EXPECT_EQ(t.dialogues.ouvertures[0].extension, "Crp");
    dlg.ShowOpen();
    EXPECT_EQ(dlg.FileName(), QString());
}

// Catches a player control that does not reach Lecteur, or keeps playing once its window is gone.
TEST(ModeleHote, LecteurParLecteur)
{
    test::ContexteTest t;
    ControleHote media = t.hote.Fenetre("FrmEcoute").Controle("Media");
    t.lecteur.duree = 12.5;
    media.Url("/corpus/a.wav").Play();
    EXPECT_EQ(media.Url(), "/corpus/a.wav");
    EXPECT_EQ(media.PlayState(), Lecteur::EnLecture);
    EXPECT_EQ(media.Duration(), 12.5);
    media.Stop();
    EXPECT_EQ(media.PlayState(), Lecteur::Arrete);
    media.Play();
    t.hote.Fenetre("FrmEcoute").Unload();
    EXPECT_EQ(t.lecteur.etat, Lecteur::Arrete);
    EXPECT_EQ(media.Url(), QString());
}

// Catches SetFocus succeeding on a window that is not shown (the zoom skips that failure).
TEST(ModeleHote, FocusSurFenetreMontreeSeulement)
{
    test::ContexteTest t;
    FenetreHote& f = t.hote.Fenetre("FrmEcoute");
    EXPECT_THROW(f.Controle("TxtCtrl").SetFocus(), HostError);
    f.Show();
    EXPECT_NO_THROW(f.Controle("TxtCtrl").SetFocus());
}

}  // namespace
}  // namespace pavelin
