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
    return e.index < 0 ? e.nom : QStringLiteral("%1(%2)").arg(e.nom).arg(e.index);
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
        m_groupes.clear();
        m_ordreZ.clear();
        ++m_version;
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
        for (const auto& [index, element] : groupe.elements) {
            if (element->genre == GenreControle::Player) {
                m_modele.lecteur().Stop();
                m_modele.lecteur().DefinirUrl(QString());
            }
        }
    }
    m_groupes.clear();
    m_ordreZ.clear();
    ++m_version;
    m_chargee = false;
    m_montree = false;
    m_pointeur = 0;
    m_caption.clear();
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
    const auto it = groupe.elements.find(groupe.tableau ? index : -1);
    return it == groupe.elements.end() ? nullptr : it->second.get();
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
    const auto it = groupe.elements.find(index);
    if (it == groupe.elements.end())
        throw HostError(QStringLiteral("L'élément %1 du groupe de contrôles %2.%3 n'existe pas")
                            .arg(index).arg(m_nom, groupe.nom));
    return *it->second;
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
                              : existant->second.tableau == tableau && !existant->second.elements.count(index);
    if (!coherent || (!conteneur.isEmpty() && !Trouver(conteneur, -1)))
        throw HostError(QStringLiteral("Définition incohérente : %1.%2").arg(m_nom, nom));
    auto element = std::make_unique<ElementHote>();
    element->genre = genre;
    element->nom = existant == m_groupes.end() ? nom : existant->second.nom;
    element->index = index;
    element->conteneur = conteneur;
    if (genre == GenreControle::PictureBox)
        element->dessin = std::make_unique<ZoneDessin>();
    if (genre == GenreControle::Shape || genre == GenreControle::Line)
        element->p.BorderStyle = 1;   // drawn with a solid border unless the design says otherwise
    GroupeHote& groupe = m_groupes[nom];
    groupe.tableau = tableau;
    groupe.nom = element->nom;
    Inserer(groupe, std::move(element), m_ordreZ[conteneur], nullptr);
    return ControleHote(*this, nom, index);
}

ElementHote& FenetreHote::ChargerElement(GroupeHote& groupe, int index)
{
    const auto modeleTrouve = groupe.elements.find(0);
    if (modeleTrouve == groupe.elements.end())
        throw HostError(QStringLiteral("Groupe de contrôles sans modèle : %1.%2").arg(m_nom, groupe.nom));
    if (index < 0 || groupe.elements.count(index))
        throw HostError(QStringLiteral("Objet déjà chargé ou indice non valide : %1.%2(%3)").arg(m_nom, groupe.nom).arg(index));
    const ElementHote& modele = *modeleTrouve->second;
    auto element = std::make_unique<ElementHote>();
    element->genre = modele.genre;
    element->nom = modele.nom;
    element->index = index;
    element->conteneur = modele.conteneur;
    element->p = modele.p;
    element->p.Visible = false;
    if (modele.dessin) {
        element->dessin = std::make_unique<ZoneDessin>();
        element->dessin->Redimensionner(element->p.Width, element->p.Height);
        element->dessin->Effacer(element->p.BackColor, element->p.Picture);
    }
    return Inserer(groupe, std::move(element), *modele.ordre, groupe.devant);
}

// Enters an element in its array, then in the z-order just in front of devant (the container's front
// when null), so that a failure leaves neither half-made.
ElementHote& FenetreHote::Inserer(GroupeHote& groupe, std::unique_ptr<ElementHote> element,
                                  std::list<ElementHote*>& ordre, ElementHote* devant)
{
    ElementHote& e = *element;
    e.groupe = &groupe;
    e.ordre = &ordre;
    const auto [place, insere] = groupe.elements.emplace(e.index, std::move(element));
    try {
        e.placeZ = ordre.insert(devant ? devant->placeZ : ordre.begin(), &e);
    } catch (...) {
        groupe.elements.erase(place);
        throw;
    }
    groupe.devant = &e;
    return e;
}

void FenetreHote::DechargerElement(GroupeHote& groupe, int index)
{
    if (index == 0)
        throw HostError(QStringLiteral("Impossible de décharger le modèle de création : %1.%2(0)").arg(m_nom, groupe.nom));
    const auto it = groupe.elements.find(index);
    if (it == groupe.elements.end())
        throw HostError(QStringLiteral("L'élément %1 du groupe de contrôles %2.%3 n'existe pas")
                            .arg(index).arg(m_nom, groupe.nom));
    Retirer(groupe, it);
}

void FenetreHote::DechargerSaufModele(GroupeHote& groupe)
{
    while (groupe.elements.size() > 1)
        Retirer(groupe, std::prev(groupe.elements.end()));
}

// Takes an element out of the z-order and its array, highest index first when a whole array goes.
void FenetreHote::Retirer(GroupeHote& groupe, std::map<int, std::unique_ptr<ElementHote>>::iterator place)
{
    ElementHote& e = *place->second;
    if (groupe.devant == &e)
        groupe.devant = SuivantDuGroupe(e);
    e.ordre->erase(e.placeZ);
    groupe.elements.erase(place);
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
    auto& ordre = *element.ordre;
    ordre.splice(position == 0 ? ordre.begin() : ordre.end(), ordre, element.placeZ);
}

// The element of the same array next behind e, for when e stops being the frontmost: elements loaded one
// after the other lie side by side, so the walk is short. The template is always found.
ElementHote* FenetreHote::SuivantDuGroupe(const ElementHote& e)
{
    const auto& ordre = *e.ordre;
    for (auto it = std::next(e.placeZ); it != ordre.end(); ++it)
        if ((*it)->groupe == e.groupe)
            return *it;
    for (auto it = ordre.begin(); it != e.placeZ; ++it)   // e was not the frontmost after all
        if ((*it)->groupe == e.groupe)
            return *it;
    return nullptr;
}

std::vector<ElementHote*> FenetreHote::DevantVersFond(const QString& conteneur)
{
    Assurer();
    const auto& liste = m_ordreZ[conteneur];
    std::vector<ElementHote*> ordre(liste.begin(), liste.end());
    std::stable_partition(ordre.begin(), ordre.end(), [](const ElementHote* e) { return EstFenetre(e->genre); });
    return ordre;
}

std::vector<QString> FenetreHote::OrdreZ(const QString& conteneur)
{
    std::vector<QString> noms;
    for (const ElementHote* e : DevantVersFond(conteneur))
        noms.push_back(Designation(*e));
    return noms;
}

std::vector<ElementHote*> FenetreHote::EnfantsDuFondVersAvant(const QString& conteneur)
{
    std::vector<ElementHote*> ordre = DevantVersFond(conteneur);
    std::reverse(ordre.begin(), ordre.end());
    return ordre;
}

}  // namespace pavelin
