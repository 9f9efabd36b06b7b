#include "host/fenetre_hote.h"

#include "host/element_hote.h"
#include "host/host_error.h"
#include "host/modele_hote.h"
#include "platform/lecteur.h"

#include <algorithm>

namespace pavelin {

namespace {

QString Designation(const ElementHote& e)
{
    return e.index < 0 ? e.groupe->nom : QStringLiteral("%1(%2)").arg(e.groupe->nom).arg(e.index);
}

}  // namespace


FenetreHote::FenetreHote(ModeleHote& modele, const QString& nom, Conception conception)
    : m_modele(modele), m_nom(nom), m_conception(std::move(conception))
{
}

FenetreHote::~FenetreHote() = default;

void FenetreHote::Assurer()
{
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
    if ((valeur < 0 || valeur > 15) && valeur != 99)
        throw HostError(QStringLiteral("Valeur de propriété non valide (%1) : %2.MousePointer").arg(valeur).arg(m_nom));
    m_pointeur = valeur;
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
        for (const auto& element : groupe.elements) {
            if (element->genre == GenreControle::Player) {
                m_modele.lecteur().Stop();
                m_modele.lecteur().DefinirUrl(QString());
            }
        }
    }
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
    m_pile = PileZ();
    m_reserve.Vider();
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

ElementHote* FenetreHote::Trouver(const QString& nom, int index)
{
    GroupeHote& groupe = GroupeDe(nom);
    return groupe.Trouver(groupe.tableau ? index : -1);
}

ElementHote& FenetreHote::Element(const QString& nom, int index)
{
    GroupeHote& groupe = GroupeDe(nom);
    if (groupe.tableau && index < 0)
        throw HostError(QStringLiteral("Groupe de contrôles adressé sans indice : %1.%2").arg(m_nom, groupe.nom));
    if (!groupe.tableau && index >= 0)
        throw HostError(QStringLiteral("%1.%2 n'est pas un groupe de contrôles").arg(m_nom, groupe.nom));
    return ElementDuTableau(groupe, index);
}

ElementHote& FenetreHote::ElementDuTableau(GroupeHote& groupe, int index)
{
    ElementHote* e = groupe.Trouver(index);
    if (!e)
        throw HostError(QStringLiteral("L'élément %1 du groupe de contrôles %2.%3 n'existe pas")
                            .arg(index).arg(m_nom, groupe.nom));
    return *e;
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
    const auto existant = m_groupes.find(nom);
    const bool coherent = existant == m_groupes.end()
                              ? (!tableau || index == 0)   // an array is declared from its template
                              : existant->second.tableau == tableau && !existant->second.Trouver(index);
    PileZ* pile = conteneur.isEmpty() ? &m_pile : nullptr;
    if (!pile && coherent)
        if (ElementHote* contenant = Trouver(conteneur, -1))
            pile = &contenant->groupe->enfants;
    if (!coherent || !pile)
        throw HostError(QStringLiteral("Définition incohérente : %1.%2").arg(m_nom, nom));
    QExplicitlySharedDataPointer proprietes(new ProprietesRares);
    if (genre == GenreControle::Shape || genre == GenreControle::Line)
        proprietes->BorderStyle = 1;   // drawn with a solid border unless the design says otherwise
    auto dessin = genre == GenreControle::PictureBox ? std::make_unique<ZoneDessin>() : nullptr;
    GroupeHote& groupe = m_groupes[nom];
    groupe.tableau = tableau;
    if (groupe.nom.isEmpty())
        groupe.nom = nom;
    ElementHote& e = m_reserve.Nouveau();
    e.genre = genre;
    e.index = index;
    e.r = std::move(proprietes);
    e.dessin = std::move(dessin);
    Inserer(groupe, e, *pile, nullptr);
    return ControleHote(*this, nom, index);
}

ElementHote& FenetreHote::ChargerElement(GroupeHote& groupe, int index)
{
    const ElementHote* modele = groupe.Trouver(0);
    if (!modele)
        throw HostError(QStringLiteral("Groupe de contrôles sans modèle : %1.%2").arg(m_nom, groupe.nom));
    if (index < 0 || groupe.Trouver(index))
        throw HostError(QStringLiteral("Objet déjà chargé ou indice non valide : %1.%2(%3)").arg(m_nom, groupe.nom).arg(index));
    std::unique_ptr<ZoneDessin> dessin;
    if (modele->dessin) {
        dessin = std::make_unique<ZoneDessin>();
        dessin->Redimensionner(modele->c.Width, modele->c.Height);
        dessin->Effacer(modele->c.BackColor, modele->r->Picture);
    }
    ElementHote& e = m_reserve.Nouveau();
    e.genre = modele->genre;
    e.index = index;
    e.c = modele->c;
    e.c.Visible = false;
    e.r = modele->r;
    e.dessin = std::move(dessin);
    return Inserer(groupe, e, *modele->pile, groupe.devant);
}

namespace {

// Puts e into a pile between two neighbours; a null one is the pile's front or back.
void Empiler(PileZ& pile, ElementHote& e, ElementHote* versDevant, ElementHote* versFond)
{
    e.pile = &pile;
    e.versDevant = versDevant;
    e.versFond = versFond;
    (versDevant ? versDevant->versFond : pile.devant) = &e;
    (versFond ? versFond->versDevant : pile.fond) = &e;
}

void Depiler(ElementHote& e)
{
    PileZ& pile = *e.pile;
    (e.versFond ? e.versFond->versDevant : pile.fond) = e.versDevant;
    (e.versDevant ? e.versDevant->versFond : pile.devant) = e.versFond;
    e.versDevant = e.versFond = nullptr;
}

}  // namespace

// Enters an element in its array, then in the z-order just in front of devant (the container's front
// when null).
ElementHote& FenetreHote::Inserer(GroupeHote& groupe, ElementHote& e, PileZ& pile, ElementHote* devant)
{
    e.groupe = &groupe;
    try {
        groupe.elements.insert(groupe.Place(e.index), &e);
    } catch (...) {
        m_reserve.Rendre(e);
        throw;
    }
    if (devant)
        Empiler(pile, e, devant->versDevant, devant);
    else
        Empiler(pile, e, nullptr, pile.devant);
    groupe.devant = &e;
    return e;
}

void FenetreHote::DechargerElement(GroupeHote& groupe, int index)
{
    if (index == 0)
        throw HostError(QStringLiteral("Impossible de décharger le modèle de création : %1.%2(0)").arg(m_nom, groupe.nom));
    const auto place = groupe.Place(index);
    if (place == groupe.elements.end() || (*place)->index != index)
        throw HostError(QStringLiteral("L'élément %1 du groupe de contrôles %2.%3 n'existe pas")
                            .arg(index).arg(m_nom, groupe.nom));
    Retirer(groupe, place);
}

void FenetreHote::DechargerSaufModele(GroupeHote& groupe)
{
    while (groupe.elements.size() > 1)
        Retirer(groupe, std::prev(groupe.elements.end()));
}

// Takes an element out of the z-order and its array, highest index first when a whole array goes.
void FenetreHote::Retirer(GroupeHote& groupe, std::vector<ElementHote*>::iterator place)
{
    ElementHote& e = **place;
    if (groupe.devant == &e)
        groupe.devant = SuivantDuGroupe(e);
    Depiler(e);
    groupe.elements.erase(place);
    m_reserve.Rendre(e);
    ++m_version;
}

// ---- z-order -------------------------------------------------------------------------------

void FenetreHote::Placer(ElementHote& element, int position)
{
    GroupeHote& groupe = *element.groupe;
    if (position == 0)
        groupe.devant = &element;
    else if (groupe.devant == &element)
        if (ElementHote* suivant = SuivantDuGroupe(element))
            groupe.devant = suivant;
    PileZ& pile = *element.pile;
    Depiler(element);
    if (position == 0)
        Empiler(pile, element, nullptr, pile.devant);
    else
        Empiler(pile, element, pile.fond, nullptr);
}

// The element of the same array next behind e, for when e stops being the frontmost: elements loaded one
// after the other lie side by side, so the walk is short. The template is always found.
ElementHote* FenetreHote::SuivantDuGroupe(const ElementHote& e)
{
    for (ElementHote* autre = e.versFond; autre; autre = autre->versFond)
        if (autre->groupe == e.groupe)
            return autre;
    // e was not the frontmost after all
    for (ElementHote* autre = e.pile->devant; autre && autre != &e; autre = autre->versFond)
        if (autre->groupe == e.groupe)
            return autre;
    return nullptr;
}

PileZ* FenetreHote::Pile(const QString& conteneur)
{
    Assurer();
    if (conteneur.isEmpty())
        return &m_pile;
    const auto groupe = m_groupes.find(conteneur);
    return groupe == m_groupes.end() ? nullptr : &groupe->second.enfants;
}

std::vector<QString> FenetreHote::OrdreZ(const QString& conteneur)
{
    // Windowed controls first, each kind in its z-order.
    std::vector<QString> noms;
    if (const PileZ* pile = Pile(conteneur)) {
        for (const bool fenetres : {true, false})
            for (const ElementHote* e = pile->devant; e; e = e->versFond)
                if (EstFenetre(e->genre) == fenetres)
                    noms.push_back(Designation(*e));
    }
    return noms;
}

}  // namespace pavelin
