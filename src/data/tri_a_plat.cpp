#include "data/tri_a_plat.h"

#include "data/lecture_attributs.h"
#include "data/mesure_texte.h"
#include "host/modele_hote.h"
#include "shared/nombres.h"

namespace pavelin {

namespace {

const QString NonRenseigne = QStringLiteral("Non renseigné");
constexpr int ModaliteNonRenseignee = 99;
constexpr Couleur BarreNonRenseignee = 0x2C1E12;
constexpr Couleur PointDImpression = 0x191819;
constexpr Couleur TexteDesEffectifs = 0xFBFBFB;

struct TriAPlat {
    TriAPlat(Contexte& ctx, FenetreHote& tap)
        : entetes(tap.Controles(QStringLiteral("lblvar"))), libelles(tap.Controles(QStringLiteral("lblmod"))),
          interrupteurs(tap.Controles(QStringLiteral("ImgOnOffD"))), barres(tap.Controles(QStringLiteral("ShpTAP"))),
          image(tap.Controle(QStringLiteral("PictTAP"))), mesure(ctx)
    {
    }

    TableauControles entetes;        // lblvar: one per column
    TableauControles libelles;       // lblmod, ImgOnOffD, ShpTAP: one of each per row, at the same index
    TableauControles interrupteurs;
    TableauControles barres;
    ControleHote image;
    MesureTexte mesure;
    // LargVar: the widest text measured so far in each variable's column.
    std::array<double, 100> LargVar{};
};

// Values exactly 0 (none) or 99 (not given) are the "Non renseigné" count; any other is stated, and counts
// for the modality it designates, if any.
void Compter(Contexte& ctx)
{
    Tableau<Tableau<std::int32_t>>& VarEff = ctx.dictionnaire.VarEff;
    VarEff.Recreer(99);
    for (int v = 1; v <= 99; ++v) {
        if (ctx.dictionnaire.VarNom[v].isEmpty())
            continue;
        Tableau<std::int32_t>& effectifs = VarEff.Modifier(v);
        effectifs.Recreer(99);
        std::int32_t NbRenseigne = 0;
        for (int e = 1; e <= ctx.corpus.NbEntretiens; ++e) {
            const float x = ctx.corpus.Entretiens[e].Valeurs[v];
            if (x == 0 || x == ModaliteNonRenseignee)
                continue;
            if (const std::optional<int> m = ModaliteDeValeur(x))
                ++effectifs.Modifier(*m);
            ++NbRenseigne;
        }
        effectifs.Modifier(ModaliteNonRenseignee) = ctx.corpus.NbEntretiens - NbRenseigne;
    }
}

void Effacer(TriAPlat& table)
{
    table.entetes.DechargerSaufModele();
    table.libelles.DechargerSaufModele();
    table.interrupteurs.DechargerSaufModele();
    table.barres.DechargerSaufModele();
    table.image.Cls().AutoRedraw(true);
}

// The column being built: variable v's, at PosCol under its header; PosLigne is the next row's top.
struct Colonne {
    int v;
    double PosCol;
    ControleHote entete;
    double PosLigne;
};

enum class Rangee { Modalite, NonRenseigne };

// Adds a row at PosLigne: modality m's label or "Non renseigné" (m 99), which keeps its loaded width and
// takes its own colour of bar.
void AjouterLigne(TriAPlat& table, Colonne& col, int m, const QString& texte, Rangee rangee)
{
    const bool nonRenseigne = rangee == Rangee::NonRenseigne;
    ControleHote libelle = table.libelles.Load(table.libelles.DernierIndice() + 1).Caption(texte);
    const double largeur = table.mesure.Largeur(texte);
    if (table.LargVar[col.v] < largeur) {
        table.LargVar[col.v] = largeur;
        if (!nonRenseigne)
            libelle.Width(table.LargVar[col.v] + 120);
    }
    libelle.Tag(col.v).Left(col.PosCol + 90).Top(col.PosLigne).Visible(true).ZOrder();
    table.interrupteurs.Load(table.interrupteurs.DernierIndice() + 1)
        .Tag(nonRenseigne ? ModaliteNonRenseignee : col.v)
        .Left((nonRenseigne ? col.PosCol : col.entete.Left()) - 180)
        .Top(col.PosLigne)
        .ZOrder();
    ControleHote barre = table.barres.Load(table.barres.DernierIndice() + 1).Tag(m);
    if (nonRenseigne)
        barre.BackColor(BarreNonRenseignee);
    barre.Left(col.PosCol + 30).Top(col.PosLigne).Visible(true);
    col.PosLigne += libelle.Height() + 60;
}

// Variable v's column at PosCol: its header, its labelled modalities, then "Non renseigné" when some
// interviews have no value.
void ConstruireColonne(Contexte& ctx, TriAPlat& table, int v, double PosCol)
{
    const QString& nom = ctx.dictionnaire.VarNom[v];
    ControleHote entete = table.entetes.Load(table.entetes.DernierIndice() + 1).Caption(nom);
    table.LargVar[v] = table.mesure.Largeur(nom);
    entete.Tag(v).Top(10).Left(PosCol).Visible(true).ZOrder();
    Colonne col{v, PosCol, entete, entete.Top() + entete.Height() + 90};
    for (int m = 0; m <= 99; ++m) {
        const QString& libelle = ctx.dictionnaire.VarMod[v][m];
        if (!libelle.isEmpty())
            AjouterLigne(table, col, m, libelle, Rangee::Modalite);
    }
    if (ctx.dictionnaire.VarEff[v][ModaliteNonRenseignee] != 0)
        AjouterLigne(table, col, ModaliteNonRenseignee, NonRenseigne, Rangee::NonRenseigne);
}

// A Tag holds a whole number written by the table itself.
int Indice(const QString& tag) { return EntierArrondi(NombreEnTete(tag)); }

// Each row with a count gets a bar as wide as its label times its share of the interviews, and the count
// printed right of its column.
void BarresEtEffectifs(Contexte& ctx, TriAPlat& table)
{
    for (int i = 1; i <= table.barres.DernierIndice(); ++i) {
        ControleHote barre = table.barres(i);
        const int v = Indice(table.libelles(i).Tag());
        const int m = Indice(barre.Tag());
        const std::int32_t n = ctx.dictionnaire.VarEff[v][m];
        if (n == 0)
            continue;
        barre.Width(double(n) * table.libelles(i).Width() / ctx.corpus.NbEntretiens);
        const double x = barre.Left() + table.LargVar[v] + 180;
        const double y = barre.Top();
        table.image.PSet(x, y, PointDImpression).ForeColor(TexteDesEffectifs).Print(n);
    }
}

}  // namespace

void Afficher_TriAPlat(Contexte& ctx)
{
    Compter(ctx);
    TriAPlat table(ctx, ctx.hote.Fenetre(QStringLiteral("FrmTAP")));
    Effacer(table);
    double PosCol = 320;
    for (int v = 1; v <= 99; ++v) {
        table.LargVar[v] = 0;
        if (ctx.dictionnaire.VarNom[v].isEmpty())
            continue;
        ConstruireColonne(ctx, table, v, PosCol);
        PosCol += table.LargVar[v] + 560;
    }
    BarresEtEffectifs(ctx, table);
}

}  // namespace pavelin
