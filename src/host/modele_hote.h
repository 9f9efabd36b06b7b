#pragma once

#include "host/fenetre_hote.h"
#include "shared/textes.h"

#include <QFont>
#include <QHash>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace pavelin {

class Dialogues;
class Lecteur;

// The host application's windows, as the corpus code sees them: FrmPrincipal, FrmEcoute,
// FrmCadreThms, FrmListeThm, FrmData and FrmTAP, each built from its design definition
// (conception/) on first access. The model is never shown: the program creates it for the corpus
// code; tests create it fresh, drive the corpus code and read back what it did.
//
//   FenetreHote& principal = ctx.hote.Fenetre("FrmPrincipal");
//   principal.MousePointer(FenetreHote::Sablier);
//   TableauControles barres = principal.Controles("ShpThm");          // a control array
//   barres.DechargerSaufModele();                                      // a rebuild starts so
//   barres.Load(barres.DernierIndice() + 1).Top(y).Height(h).Tag(e).Visible(true).ZOrder();
//   principal.Controle("lblfich", i).BackStyle(1).ZOrder(1);           // element i of an array
//   ControleHote tps = principal.Controle("PictTps");                  // a single control
//   tps.Cls().PSet(x, 0, tps.BackColor()).ForeColor(0x636363).Print(Formater_Duree(t));
//   ETAPE(titre.Width(w - 160));              // a step skipped when it fails (host/garde.h)
//
// Every refusal (a missing control or element, an occupied index, a negative size...) throws
// HostError; the corpus code lets it go up to the entry guard (GarderEntree) unless it skips it.
// A control's font properties: face, size in points, weight.
struct PoliceControle {
    QString nom;
    double taillePoints;
    bool gras;
    bool operator==(const PoliceControle&) const = default;
};

class ModeleHote {
public:
    // Width in twips of a one-line text in a font (the label measure).
    using Mesureur = std::function<double(const QString& texte, const QFont& police)>;

    // Dialogs and the listening window's player go through the platform interfaces given here.
    ModeleHote(Dialogues& dialogues, Lecteur& lecteur);
    ~ModeleHote();
    ModeleHote(const ModeleHote&) = delete;
    ModeleHote& operator=(const ModeleHote&) = delete;

    // Throws HostError for a name that is not one of the host windows.
    FenetreHote& Fenetre(const QString& nom);

    // Replaces the QFontMetrics measure (tests plug in a fixed one).
    void DefinirMesureur(Mesureur mesureur);
    // Measures are kept per font and text: a data table measures the same labels thousands of times. A font
    // is named by a control's font properties, which are found again without making a QFont.
    double MesurerTexte(const QString& texte, const PoliceControle& police) const;
    // The height in twips of one line of text in a font.
    double HauteurLigne(const PoliceControle& police) const;

    Dialogues& dialogues() const { return m_dialogues; }
    Lecteur& lecteur() const { return m_lecteur; }

    // Busy while a wait lets the user interface run its events (the player's loading): no entry of the
    // corpus code may start then (GarderEntree refuses it).
    bool Occupe() const { return m_occupe; }
    void DefinirOccupe(bool occupe) { m_occupe = occupe; }

    // The windows whose pointer was set since the last call to OublierPointeurs, for the entry guard.
    void NoterPointeur(const QString& fenetre) { m_pointeursChanges.insert(fenetre); }
    const std::set<QString, SansCasse>& PointeursChanges() const { return m_pointeursChanges; }
    void OublierPointeurs() { m_pointeursChanges.clear(); }

private:
    Dialogues& m_dialogues;
    Lecteur& m_lecteur;
    Mesureur m_mesureur;
    struct MesuresPolice {
        PoliceControle cle;
        QFont police;
        double hauteurLigne;
        QHash<QString, double> largeurs;
    };
    MesuresPolice& Mesures(const PoliceControle& police) const;
    mutable std::vector<MesuresPolice> m_mesures;
    std::map<QString, std::unique_ptr<FenetreHote>, SansCasse> m_fenetres;
    bool m_occupe = false;
    std::set<QString, SansCasse> m_pointeursChanges;
};

// The font a control draws its text in (face, size in points, weight), at 96 dots per inch.
QFont PoliceHote(const QString& nom, double taillePoints, bool gras);
inline QFont PoliceHote(const PoliceControle& police)
{
    return PoliceHote(police.nom, police.taillePoints, police.gras);
}

// How a label lays out its caption in its box. The measure lays the text out the same way, so that a text
// measured W wide shows on one line, uncut, in a label W wide.
constexpr int DispositionLabel = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;

// The width in twips of a one-line text: the whole pixels a label's layout of it takes (its glyphs'
// advances, and a last glyph's overhang), rounded up, with QFontMetricsF.
double MesureQt(const QString& texte, const QFont& police);

}  // namespace pavelin
