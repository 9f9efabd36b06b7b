/*
 * Holds one window of the host model: its own properties and its controls as named groups, whose
 * elements live in a ReserveElements with shared Tag texts, counted property sets and per-element
 * texts beside them. Each accessor first calls Assurer, which runs the design function once to
 * build the controls; Unload and a failed design clear everything through Vider. Each element
 * stands both in its group's index-ordered list and in its container's doubly linked z-order pile,
 * linked by element numbers. Inserer, Retirer and Placer keep both in step, and m_version counts
 * changes to the set of elements.
 */
#include "host/fenetre_hote.h"

#include "host/element_hote.h"
#include "host/host_error.h"
#include "host/modele_hote.h"
#include "platform/lecteur.h"

#include <algorithm>
#include <limits>

namespace pavelin {


FenetreHote::FenetreHote(ModeleHote& modele, const QString& nom, Conception conception)
    : m_modele(modele), m_nom(nom), m_conception(std::move(conception))
{
}

FenetreHote::~FenetreHote() = default;

void FenetreHote::Assurer()
{
    // m_enConception stops the design function, which calls these accessors itself, from starting
    // the design again.
    if (m_chargee || m_enConception)
        return;
    // The window counts as loaded once its whole design is built; a design that fails leaves nothing.
    m_enConception = true;
    try {
        m_conception(*this);
    } catch (...) {
        Vider();
        m_enConception = false;
        throw;
    }
    m_enConception = false;
    m_chargee = true;
}

// ---- the window ----------------------------------------------------------------------------

int FenetreHote::MousePointer()
{
    Assurer();
    return m_pointeur;
}

FenetreHote& FenetreHote::MousePointer(int valeur)
{
    Assurer();
    // Accepts 0 to 15 and 99; 16 or -1, for example, is refused before anything changes.
    if ((valeur < 0 || valeur > 15) && valeur != 99)
        throw HostError(QStringLiteral("Valeur de propriété non valide (%1) : %2.MousePointer").arg(valeur).arg(m_nom));
    m_pointeur = valeur;
    // Reached only with an accepted value, so a refused one leaves the model unnotified.
    m_modele.NoterPointeur(m_nom);
    return *this;
}

QString FenetreHote::Caption()
{
    Assurer();
    return m_caption;
}

FenetreHote& FenetreHote::Caption(const QString& valeur)
{
    Assurer();
    m_caption = valeur;
    return *this;
}

FenetreHote& FenetreHote::Show()
{
    Assurer();
    m_montree = true;
    return *this;
}

bool FenetreHote::Visible()
{
    Assurer();
    return m_montree;
}

void FenetreHote::Unload()
{
    if (!m_chargee)
        return;
    // A player goes with its window: the sound stops and is let go.
    for (const auto& [cle, groupe] : m_groupes) {
        // Every Player element found stops and clears the model's player before the elements are
        // destroyed.
        for (const NumeroElement n : groupe.elements) {
            if (De(n).genre == GenreControle::Player) {
                m_modele.lecteur().Stop();
                m_modele.lecteur().DefinirUrl(QString());
            }
        }
    }
    // The window's own properties are reset as well, so the next access runs the design again.
    Vider();
    m_chargee = false;
    m_montree = false;
    m_pointeur = 0;
    m_caption.clear();
}

// Every control goes; what a handle found is gone with it.
void FenetreHote::Vider()
{
    m_groupes.clear();
    m_groupesParNumero.clear();
    m_dessins.clear();
    m_textesElements.Vider();
    m_pile = PileZ();
    m_reserve.Vider();
    m_textes.Vider();
    m_rares.Vider();
    // Bumped so that anything holding an element number can tell it no longer stands.
    ++m_version;
}

double FenetreHote::Width()
{
    Assurer();
    return m_largeur;
}

double FenetreHote::Height()
{
    Assurer();
    return m_hauteur;
}

Couleur FenetreHote::BackColor()
{
    Assurer();
    return m_fond;
}

bool FenetreHote::EchellePixels()
{
    Assurer();
    return m_echellePixels;
}

void FenetreHote::DefinirTaille(double largeur, double hauteur)
{
    m_largeur = largeur;
    m_hauteur = hauteur;
}

// ---- controls ------------------------------------------------------------------------------

GroupeHote& FenetreHote::GroupeDe(const QString& nom)
{
    Assurer();
    const auto it = m_groupes.find(nom);
    if (it == m_groupes.end())
        throw HostError(QStringLiteral("Contrôle inexistant : %1.%2").arg(m_nom, nom));
    return it->second;
}

NumeroElement FenetreHote::Trouver(const QString& nom, int index)
{
    GroupeHote& groupe = GroupeDe(nom);
    // A single control is always looked up at index -1, whatever index the caller passes.
    return m_reserve.NumeroDe(groupe, groupe.tableau ? index : -1);
}

NumeroElement FenetreHote::Element(const QString& nom, int index)
{
    GroupeHote& groupe = GroupeDe(nom);
    if (groupe.tableau && index < 0)
        throw HostError(QStringLiteral("Groupe de contrôles adressé sans indice : %1.%2").arg(m_nom, groupe.nom));
    if (!groupe.tableau && index >= 0)
        throw HostError(QStringLiteral("%1.%2 n'est pas un groupe de contrôles").arg(m_nom, groupe.nom));
    return ElementDuTableau(groupe, index);
}

NumeroElement FenetreHote::ElementDuTableau(const GroupeHote& groupe, int index) const
{
    const NumeroElement n = m_reserve.NumeroDe(groupe, index);
    if (!n)
        throw HostError(QStringLiteral("L'élément %1 du groupe de contrôles %2.%3 n'existe pas")
                            .arg(index).arg(m_nom, groupe.nom));
    return n;
}

ControleHote FenetreHote::Controle(const QString& nom)
{
    return ControleHote(*this, nom, -1, Element(nom, -1));
}

ControleHote FenetreHote::Controle(const QString& nom, int index)
{
    return ControleHote(*this, nom, index, Element(nom, index));
}

TableauControles FenetreHote::Controles(const QString& nom)
{
    return TableauControles(*this, nom, GroupeTableau(nom));
}

GroupeHote& FenetreHote::GroupeTableau(const QString& nom)
{
    GroupeHote& groupe = GroupeDe(nom);
    if (!groupe.tableau)
        throw HostError(QStringLiteral("%1.%2 n'est pas un groupe de contrôles").arg(m_nom, groupe.nom));
    return groupe;
}

ControleHote FenetreHote::Ajouter(GenreControle genre, const QString& nom, int index, const QString& conteneur)
{
    const bool tableau = index >= 0;
    // An empty container means the window itself; otherwise the container must be a single control
    // already added, or pile stays null and the definition is refused.
    PileZ* pile = conteneur.isEmpty() ? &m_pile : nullptr;
    if (!pile)
        if (const NumeroElement contenant = Trouver(conteneur, -1))
            pile = &Groupe(De(contenant)).enfants;
    const auto existant = m_groupes.find(nom);
    // An array is declared from its template, its elements in one container.
    const bool coherent = existant == m_groupes.end()
                              ? (!tableau || index == 0)
                              : existant->second.tableau == tableau && existant->second.pile == pile
                                    && !m_reserve.NumeroDe(existant->second, index);
    // Group numbers are stored in 16 bits, so the count is checked before anything is changed.
    if (!coherent || !pile || m_groupesParNumero.size() > std::numeric_limits<std::uint16_t>::max())
        throw HostError(QStringLiteral("Définition incohérente : %1.%2").arg(m_nom, nom));
    ProprietesRares proprietes;
    if (genre == GenreControle::Shape || genre == GenreControle::Line)
        proprietes.BorderStyle = 1;   // drawn with a solid border unless the design says otherwise
    auto dessin = genre == GenreControle::PictureBox ? std::make_unique<ZoneDessin>() : nullptr;
    // Reserving first means the push_back below cannot throw once the group has been made in
    // m_groupes.
    m_groupesParNumero.reserve(m_groupesParNumero.size() + 1);
    GroupeHote& groupe = m_groupes[nom];
    // An empty name marks a group just created by operator[]; an existing group keeps its
    // settings.
    if (groupe.nom.isEmpty()) {
        groupe.nom = nom;
        groupe.tableau = tableau;
        groupe.pile = pile;
        groupe.numero = static_cast<std::uint16_t>(m_groupesParNumero.size());
        m_groupesParNumero.push_back(&groupe);
    }
    const NumeroElement n = m_reserve.Nouveau();
    ElementHote& e = De(n);
    e.genre = genre;
    e.index = index;
    try {
        // If the property set is refused, the element goes straight back to the reserve: nothing
        // refers to it yet.
        e.rares = m_rares.Nouvelles(groupe.numero, std::move(proprietes));
    } catch (...) {
        m_reserve.Rendre(n);
        throw;
    }
    if (dessin)
        m_dessins.emplace(n, std::move(dessin));
    // Added elements go to the front of their container.
    Inserer(groupe, n, 0);
    return ControleHote(*this, nom, index);
}

NumeroElement FenetreHote::ChargerElement(GroupeHote& groupe, int index)
{
    const NumeroElement numeroModele = m_reserve.NumeroDe(groupe, 0);
    const ElementHote* modele = m_reserve.De(numeroModele);
    if (!modele)
        throw HostError(QStringLiteral("Groupe de contrôles sans modèle : %1.%2").arg(m_nom, groupe.nom));
    if (index < 0 || m_reserve.NumeroDe(groupe, index))
        throw HostError(QStringLiteral("Objet déjà chargé ou indice non valide : %1.%2(%3)").arg(m_nom, groupe.nom).arg(index));
    std::unique_ptr<ZoneDessin> dessin;
    // A loaded picture box gets a drawing surface of its own, sized and cleared from the
    // template's size, colour and picture.
    if (modele->genre == GenreControle::PictureBox) {
        dessin = std::make_unique<ZoneDessin>();
        dessin->Redimensionner(modele->Width, modele->Height);
        dessin->Effacer(modele->BackColor, Rares(*modele).Picture);
    }
    const NumeroElement n = m_reserve.Nouveau();
    ElementHote& e = De(n);
    // Every property of the template, its own and those it shares; hidden.
    e = *modele;
    e.versDevant = e.versFond = 0;
    e.index = index;
    e.Visible = false;
    m_textes.Garder(e.Tag);
    m_rares.Garder(e.rares);
    try {
        if (dessin)
            m_dessins.emplace(n, std::move(dessin));
        if (e.AvecTextes) {
            const TextesElement textes = m_textesElements.Lire(numeroModele);
            m_textesElements.Ecrire(n) = textes;
            m_textes.Garder(textes.Caption);
            m_textes.Garder(textes.ToolTipText);
        }
    } catch (...) {
        // Rendre lets go of every holding taken above, so a failure leaves the counts as they
        // were.
        Rendre(n);
        throw;
    }
    // A loaded element goes just in front of its group's frontmost element, not at the container's
    // front.
    return Inserer(groupe, n, groupe.devant);
}

// Puts an element into a pile between two neighbours; 0 for none is the pile's front or back.
void FenetreHote::Empiler(PileZ& pile, NumeroElement n, NumeroElement versDevant, NumeroElement versFond)
{
    ElementHote& e = De(n);
    e.versDevant = versDevant;
    e.versFond = versFond;
    (versDevant ? De(versDevant).versFond : pile.devant) = n;
    (versFond ? De(versFond).versDevant : pile.fond) = n;
}

void FenetreHote::Depiler(PileZ& pile, ElementHote& e)
{
    (e.versFond ? De(e.versFond).versDevant : pile.fond) = e.versDevant;
    (e.versDevant ? De(e.versDevant).versFond : pile.devant) = e.versFond;
    e.versDevant = e.versFond = 0;
}

// Enters an element in its array, then in the z-order just in front of devant (the container's front
// when 0).
NumeroElement FenetreHote::Inserer(GroupeHote& groupe, NumeroElement n, NumeroElement devant)
{
    ElementHote& e = De(n);
    try {
        // Only this insert can throw; on failure the element is given back with its holdings
        // before it enters the pile.
        groupe.elements.insert(groupe.elements.begin() + m_reserve.Place(groupe, e.index), n);
    } catch (...) {
        Rendre(n);
        throw;
    }
    PileZ& pile = *groupe.pile;
    if (devant)
        Empiler(pile, n, De(devant).versDevant, devant);
    else
        Empiler(pile, n, 0, pile.devant);
    groupe.devant = n;
    return n;
}

void FenetreHote::DechargerElement(GroupeHote& groupe, int index)
{
    if (index == 0)
        throw HostError(QStringLiteral("Impossible de décharger le modèle de création : %1.%2(0)").arg(m_nom, groupe.nom));
    const std::size_t place = m_reserve.Place(groupe, index);
    if (place == groupe.elements.size() || De(groupe.elements[place]).index != index)
        throw HostError(QStringLiteral("L'élément %1 du groupe de contrôles %2.%3 n'existe pas")
                            .arg(index).arg(m_nom, groupe.nom));
    Retirer(groupe, place);
}

void FenetreHote::DechargerSaufModele(GroupeHote& groupe)
{
    // Removing from the last place keeps each erase at the vector's end and leaves the template at
    // place 0.
    while (groupe.elements.size() > 1)
        Retirer(groupe, groupe.elements.size() - 1);
}

// Takes an element out of the z-order and its array, highest index first when a whole array goes.
void FenetreHote::Retirer(GroupeHote& groupe, std::size_t place)
{
    const NumeroElement n = groupe.elements[place];
    // The group's frontmost passes to another element while this one is still linked, since
    // SuivantDuGroupe walks from it.
    if (groupe.devant == n)
        groupe.devant = SuivantDuGroupe(n);
    Depiler(*groupe.pile, De(n));
    groupe.elements.erase(groupe.elements.begin() + place);
    Rendre(n);
    ++m_version;
}

// The element goes back to the reserve with what it held: its Tag, its texts, its rare properties, its drawing.
void FenetreHote::Rendre(NumeroElement n)
{
    // Letting go of number 0 does nothing, so an element with no Tag or texts costs nothing here.
    m_textes.Lacher(De(n).Tag);
    m_rares.Lacher(De(n).rares);
    const TextesElement textes = m_textesElements.Lire(n);
    m_textes.Lacher(textes.Caption);
    m_textes.Lacher(textes.ToolTipText);
    m_textesElements.Effacer(n);
    m_dessins.erase(n);
    m_reserve.Rendre(n);
}

TextesElement FenetreHote::TextesDe(NumeroElement n) const
{
    return De(n).AvecTextes ? m_textesElements.Lire(n) : TextesElement();
}

void FenetreHote::DefinirTexte(NumeroElement n, TextesPartages::Numero TextesElement::*champ,
                               TextesPartages::Numero nouveau)
{
    TextesElement* textes;
    try {
        textes = &m_textesElements.Ecrire(n);
    } catch (...) {
        // The caller already holds the new text; if the page cannot be made it is let go here, so
        // no count is left behind.
        m_textes.Lacher(nouveau);
        throw;
    }
    De(n).AvecTextes = true;
    // Letting go never fails, so once the page exists the field always ends up holding the new
    // number.
    m_textes.Lacher(textes->*champ);
    textes->*champ = nouveau;
}

QString FenetreHote::Designation(const ElementHote& e) const
{
    const QString& nom = Groupe(e).nom;
    // Element 3 of Label1 reads "Label1(3)"; a single control reads just its name.
    return e.index < 0 ? nom : QStringLiteral("%1(%2)").arg(nom).arg(e.index);
}

// ---- z-order -------------------------------------------------------------------------------

void FenetreHote::Placer(NumeroElement n, int position)
{
    ElementHote& element = De(n);
    GroupeHote& groupe = Groupe(element);
    // Position 0 makes it the group's frontmost; sending it back hands that role to the next
    // element of its group behind it, when there is one.
    if (position == 0)
        groupe.devant = n;
    else if (groupe.devant == n)
        if (const NumeroElement suivant = SuivantDuGroupe(n))
            groupe.devant = suivant;
    PileZ& pile = *groupe.pile;
    Depiler(pile, element);
    // Any position other than 0 sends it to the back of its container.
    if (position == 0)
        Empiler(pile, n, 0, pile.devant);
    else
        Empiler(pile, n, pile.fond, 0);
}

// The element of the same array next behind n, for when n stops being the frontmost: elements loaded one
// after the other lie side by side, so the walk is short. The template is always found.
NumeroElement FenetreHote::SuivantDuGroupe(NumeroElement n) const
{
    const ElementHote& e = De(n);
    for (NumeroElement autre = e.versFond; autre; autre = De(autre).versFond)
        if (MemeGroupe(De(autre), e))
            return autre;
    // e was not the frontmost after all
    for (NumeroElement autre = Groupe(e).pile->devant; autre && autre != n; autre = De(autre).versFond)
        if (MemeGroupe(De(autre), e))
            return autre;
    return 0;
}

PileZ* FenetreHote::Pile(const QString& conteneur)
{
    Assurer();
    if (conteneur.isEmpty())
        return &m_pile;
    const auto groupe = m_groupes.find(conteneur);
    // An unknown container gives nullptr, which OrdreZ turns into an empty list.
    return groupe == m_groupes.end() ? nullptr : &groupe->second.enfants;
}

std::vector<QString> FenetreHote::OrdreZ(const QString& conteneur)
{
    // Windowed controls first, each kind in its z-order.
    std::vector<QString> noms;
    if (const PileZ* pile = Pile(conteneur)) {
        for (const bool fenetres : {true, false})
            for (NumeroElement n = pile->devant; n; n = De(n).versFond)
                if (EstFenetre(De(n).genre) == fenetres)
                    noms.push_back(Designation(De(n)));
    }
    return noms;
}

}  // namespace pavelin
