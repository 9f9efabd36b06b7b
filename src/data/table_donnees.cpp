#include "data/table_donnees.h"

#include "data/defilement_donnees.h"
#include "data/lecture_attributs.h"
#include "data/mesure_texte.h"
#include "host/modele_hote.h"
#include "shared/textes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace pavelin {

namespace {

constexpr Couleur Bande = 0x242424;            // even rows, header boxes, the line after the last column
constexpr Couleur PointDImpression = 0x191819;
constexpr Couleur TextePremiereColonne = 0xC0C0C0;
constexpr Couleur Trait = 0x636363;            // inner frame, header outlines, separators
constexpr Couleur Noir = 0x000000;
// Where the separators end, as the table's design draws them: past some 330 rows, a table has none.
constexpr double BasDesLignes = 100000;

struct TableDonnees {
    TableDonnees(Contexte& ctx, FenetreHote& data)
        : entetes(data.Controles(QStringLiteral("lblvarD"))), cellules(data.Controles(QStringLiteral("lblmodD"))),
          base(data.Controle(QStringLiteral("PictBase"))), mesure(ctx)
    {
    }

    // Header n: the header loaded last, the template before any.
    ControleHote DerniereEntete() const { return entetes(entetes.DernierIndice()); }

    TableauControles entetes;
    TableauControles cellules;
    ControleHote base;
    MesureTexte mesure;
    TextesDesNombres numeros;  // row and variable numbers, for the cells' Tag and ToolTipText
};

void LireLesAttributs(Contexte& ctx, const AttributsLus& lus)
{
    // A corpus whose transcriptions are not written yet must not list its folder at each missing one.
    IndexDossiers dossiers;
    for (int i = 1; i <= ctx.corpus.NbEntretiens; ++i) {
        ctx.corpus.EntCours = static_cast<std::int16_t>(i);
        lus.Lire(ctx, ctx.corpus.EntCours, &dossiers);
    }
}

// Row number right-aligned in three characters (in full past 999), two blanks, the sound file.
QString TexteDeLigne(int i, const QString& fichier)
{
    return QString::number(i).rightJustified(3) + QStringLiteral("  ") + fichier;
}

// Draws the first column from y down, each even row on a stripe; gives the width of its widest text.
double PremiereColonne(Contexte& ctx, TableDonnees& table, double y)
{
    double largeur = 0;
    for (int i = 1; i <= ctx.corpus.NbEntretiens; ++i) {
        const double h = table.cellules(0).Height();
        if (i % 2 == 0)
            table.base.Line(0, y - 30, table.base.Width(), y + h, Bande, OperationDessin::BoitePleine);
        const QString& fichier = ctx.corpus.Entretiens[i].Fichier;
        table.base.PSet(90, y, PointDImpression).ForeColor(TextePremiereColonne).Print(TexteDeLigne(i, fichier));
        largeur = std::max(largeur, table.mesure.Largeur(table.numeros.Texte(i) + QStringLiteral("  ") + fichier));
        y += h + 60;
    }
    return largeur;
}

void Cadres(ControleHote& base)
{
    const double w = base.Width();
    const double h = base.Height();
    base.Line(10, 10, w - 30, h - 30, Trait, OperationDessin::Boite);
    base.Line(0, 0, w - 10, h - 10, Noir, OperationDessin::Boite);
    base.Line(0, 0, w, h, Noir, OperationDessin::Boite);
}

// Variable v's column at x: its header, one cell per interview, the header's box. Cells never narrow: each
// takes the width the column has reached at its row. Gives the column's width.
double ColonneDeVariable(Contexte& ctx, TableDonnees& table, int v, double x)
{
    const QString& nom = ctx.dictionnaire.VarNom[v];
    ControleHote entete = table.entetes.Load(table.entetes.DernierIndice() + 1).Caption(nom);
    double largeurCol = table.mesure.Largeur(nom);
    entete.Tag(v).Top(70).Left(x).Visible(true).ZOrder();
    double y = entete.Top() + entete.Height() + 120;
    // Neither changes while the column's cells are placed.
    const double gauche = entete.Left() + 10;
    const double hauteur = table.cellules(0).Height();
    const QString variable = table.numeros.Texte(v);
    // Each modality's text is measured once for the column, tens of thousands of cells sharing a few texts; the
    // measuring label still ends with the last cell's text.
    std::array<double, 100> largeurs;
    largeurs.fill(std::numeric_limits<double>::quiet_NaN());
    const QString* dernierLibelle = nullptr;
    for (int i = 1; i <= ctx.corpus.NbEntretiens; ++i) {
        ControleHote cellule = table.cellules.Load(table.cellules.DernierIndice() + 1);
        const float valeur = ctx.corpus.Entretiens[i].Valeurs[v];
        const std::optional<int> k = valeur != 0 ? ModaliteDeValeur(valeur) : std::nullopt;
        if (k) {
            const QString& libelle = ctx.dictionnaire.VarMod[v][*k];
            cellule.Caption(libelle);
            double& largeur = largeurs[static_cast<std::size_t>(*k)];
            if (std::isnan(largeur))
                largeur = table.mesure.Largeur(libelle);
            dernierLibelle = &libelle;
            largeurCol = std::max(largeurCol, largeur + 360);
        }
        cellule.Width(largeurCol).Tag(variable).ToolTipText(i).Left(gauche).Top(y).Visible(true)
            .ZOrder();
        y += hauteur + 60;
    }
    if (dernierLibelle)
        table.mesure.Largeur(*dernierLibelle);
    if (entete.Width() < largeurCol)
        entete.Width(largeurCol);
    const double hl = entete.Left(), ht = entete.Top(), hh = entete.Height();
    table.base.Line(hl - 120, ht - 60, hl + largeurCol + 240, ht + hh + 60, Bande, OperationDessin::BoitePleine);
    table.base.Line(hl - 120, ht - 60, hl + largeurCol + 240, ht + hh + 60, Trait, OperationDessin::Boite);
    return largeurCol;
}

}  // namespace

void Afficher_Donnees(Contexte& ctx) { Afficher_Donnees(ctx, AttributsLus()); }

void Afficher_Donnees(Contexte& ctx, const AttributsLus& lus)
{
    TableDonnees table(ctx, ctx.hote.Fenetre(QStringLiteral("FrmData")));
    table.entetes.DechargerSaufModele();
    table.cellules.DechargerSaufModele();
    LireLesAttributs(ctx, lus);
    const double y = table.entetes(0).Top() + table.entetes(0).Height() + 180;
    table.base.Cls().AutoRedraw(true);
    double x = PremiereColonne(ctx, table, y) + 360;
    Cadres(table.base);
    for (int v = 1; v <= 99; ++v) {
        // An empty slot still takes its separator and the width of a blank column.
        const double largeurCol = ctx.dictionnaire.VarNom[v].isEmpty() ? 99 : ColonneDeVariable(ctx, table, v, x);
        const ControleHote entete = table.DerniereEntete();
        const double hl = entete.Left(), ht = entete.Top();
        table.base.Line(hl - 120, ht - 60, hl - 120, BasDesLignes, Trait);
        x += largeurCol + 240;
    }
    table.base.Line(x, table.DerniereEntete().Top() - 60, x, BasDesLignes, Bande);
    Ajuster_Defilement_Data(ctx);
}

}  // namespace pavelin
