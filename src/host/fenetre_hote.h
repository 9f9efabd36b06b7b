#pragma once

#include "host/controle_hote.h"
#include "host/element_hote.h"
#include "host/genre_controle.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

namespace pavelin {

class ModeleHote;

// One host window. It is created from its design definition on first access; Unload drops every
// control, and the next access (to the window or any of its controls) creates it anew from the
// definition: arrays back to element 0, properties back to the design values.
class FenetreHote {
public:
    using Conception = std::function<void(FenetreHote&)>;

    FenetreHote(ModeleHote& modele, const QString& nom, Conception conception);
    ~FenetreHote();
    FenetreHote(const FenetreHote&) = delete;
    FenetreHote& operator=(const FenetreHote&) = delete;

    const QString& Nom() const { return m_nom; }
    // Changes whenever an element or the window is unloaded: what a handle found before may be gone.
    std::uint64_t Version() const { return m_version; }
    ModeleHote& Modele() const { return m_modele; }

    // Pointer numbers; any of 0 to 15, or 99, is accepted.
    enum Pointeur { Defaut = 0, Fleche = 1, Sablier = 11, FlecheSablier = 13 };
    int MousePointer();
    FenetreHote& MousePointer(int valeur);
    QString Caption();
    FenetreHote& Caption(const QString& valeur);
    FenetreHote& Show();
    bool Visible();                      // shown (Show) and not unloaded since
    // Drops the window; a player on it stops and lets its sound go.
    void Unload();
    bool Chargee() const { return m_chargee; }

    // A single control, an element of a control array, a control array. Unknown names, and a
    // single control addressed as an array or the reverse, throw HostError.
    ControleHote Controle(const QString& nom);
    ControleHote Controle(const QString& nom, int index);
    TableauControles Controles(const QString& nom);

    // Front-to-back order of the visible and hidden controls of one container (a single control's
    // name, or the empty text for the window itself), as "name" or "name(index)".
    std::vector<QString> OrdreZ(const QString& conteneur = QString());

    // Design size in twips, background colour, and whether the controls placed directly on the
    // window measure in pixels (the window's scale) instead of twips.
    double Width();
    double Height();
    Couleur BackColor();
    bool EchellePixels();

    // Used by design definitions: declares a control (index -1) or a template element, in front
    // of its container (empty: the window).
    ControleHote Ajouter(GenreControle genre, const QString& nom, int index = -1,
                         const QString& conteneur = QString());
    void DefinirTaille(double largeur, double hauteur);
    void DefinirBackColor(Couleur couleur) { m_fond = couleur; }
    void DefinirEchellePixels(bool pixels) { m_echellePixels = pixels; }

private:
    friend class ControleHote;
    friend class TableauControles;
    friend class RenduFenetre;

    ElementHote& De(NumeroElement n) const { return m_reserve[n]; }
    GroupeHote& Groupe(const ElementHote& e) const { return *m_groupesParNumero[m_rares.Groupe(e.rares)]; }
    bool MemeGroupe(const ElementHote& a, const ElementHote& b) const
    {
        return a.rares == b.rares || m_rares.Groupe(a.rares) == m_rares.Groupe(b.rares);
    }
    const ProprietesRares& Rares(const ElementHote& e) const { return m_rares[e.rares]; }
    RaresPartagees& TableRares() { return m_rares; }
    // A picture box's drawing.
    ZoneDessin& Dessin(NumeroElement n) const { return *m_dessins.at(n); }
    TextesPartages& Textes() { return m_textes; }
    const QString& Texte(TextesPartages::Numero n) const { return m_textes.Texte(n); }
    // An element's Caption and ToolTipText; none for an element that never had one.
    TextesElement TextesDe(NumeroElement n) const;
    // Gives element n the shared text `texte`, a holder of it already counted, letting its old one go.
    void DefinirTexte(NumeroElement n, TextesPartages::Numero TextesElement::*champ, TextesPartages::Numero texte);

    NumeroElement Trouver(const QString& nom, int index);       // 0 when absent
    NumeroElement Element(const QString& nom, int index);       // throws HostError when absent
    GroupeHote& GroupeDe(const QString& nom);
    GroupeHote& GroupeTableau(const QString& nom);   // refuses a single control
    NumeroElement ElementDuTableau(const GroupeHote& groupe, int index) const;
    NumeroElement ChargerElement(GroupeHote& groupe, int index);
    void DechargerElement(GroupeHote& groupe, int index);
    void DechargerSaufModele(GroupeHote& groupe);
    void Placer(NumeroElement n, int position);           // 0 front, 1 back
    // The controls of a container (empty: the window), none for a name that holds none.
    PileZ* Pile(const QString& conteneur);

    void Assurer();
    void Vider();
    NumeroElement Inserer(GroupeHote& groupe, NumeroElement n, NumeroElement devant);
    void Retirer(GroupeHote& groupe, std::size_t place);
    void Rendre(NumeroElement n);
    void Empiler(PileZ& pile, NumeroElement n, NumeroElement versDevant, NumeroElement versFond);
    void Depiler(PileZ& pile, ElementHote& e);
    NumeroElement SuivantDuGroupe(NumeroElement n) const;
    QString Designation(const ElementHote& e) const;

    ModeleHote& m_modele;
    QString m_nom;
    Conception m_conception;
    bool m_chargee = false;
    bool m_enConception = false;
    std::uint64_t m_version = 1;
    bool m_montree = false;
    int m_pointeur = 0;
    QString m_caption;
    double m_largeur = 9600, m_hauteur = 7200;
    Couleur m_fond = 0xF0F0F0;
    bool m_echellePixels = false;
    ReserveElements m_reserve;
    TextesPartages m_textes;
    RaresPartagees m_rares;
    std::map<QString, GroupeHote, SansCasse> m_groupes;
    std::vector<GroupeHote*> m_groupesParNumero;
    std::unordered_map<NumeroElement, std::unique_ptr<ZoneDessin>> m_dessins;
    TextesDesElements m_textesElements;
    PileZ m_pile;   // the controls placed on the window itself
};

}  // namespace pavelin
