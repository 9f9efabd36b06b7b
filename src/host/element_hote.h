#pragma once

// Inside the host model: the stored state of one control or control array element.

#include "host/genre_controle.h"
#include "host/images.h"
#include "host/zone_dessin.h"

#include <QExplicitlySharedDataPointer>
#include <QHash>
#include <QImage>
#include <QSharedData>
#include <QString>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <optional>
#include <vector>

namespace pavelin {

// The properties of a few kinds of control only (a line's ends, the mouse icon, a progress bar's range, a
// dialog's texts), kept apart behind one pointer: the copy an element makes of its rare properties when it
// writes one of them (a cell of a table its caption and tool tip) stays small.
struct ProprietesParticulieres : QSharedData {
    double X1 = 0, X2 = 0, Y1 = 0, Y2 = 0;
    QImage MouseIcon;
    double Min = 0, Max = 100, Value = 0;
    QString DialogTitle, FileName, Filter, DefaultExt;
};

// The other properties, stored as written. A loaded element shares its template's until it writes one
// of them; a template written after a load gets a copy of its own, so that what was loaded keeps the
// values it got then. The particular ones are shared the same way by the copies.
struct ProprietesRares {
    Couleur ForeColor = 0;
    Couleur BorderColor = 0;
    int BorderStyle = 0;
    ImageHote Picture;
    bool Stretch = false;
    bool AutoSize = false;
    bool AutoRedraw = false;
    bool FontBold = false;
    QString FontName = QStringLiteral("Arial");
    double FontSize = 8;
    QExplicitlySharedDataPointer<ProprietesParticulieres> p{new ProprietesParticulieres};

    // The particular properties to write: its own copy first, when it shares them.
    ProprietesParticulieres& Particulieres()
    {
        p.detach();
        return *p;
    }
};

// An element's number in its window: its place among the window's elements, plus one; 0 is none. Links
// between elements are numbers, half the size of pointers: a corpus loads millions of elements.
using NumeroElement = std::uint32_t;

// Values numbered from 1, each with the count of its holders, let go with the last one and its number given
// again; 0 is a value of its own, held by no count. Letting go never fails: room to take back every number
// is kept as numbers are made. A value let go is set back to Valeur(), which must allocate nothing.
template <typename Valeur>
class ValeursComptees {
public:
    using Numero = std::uint32_t;

    explicit ValeursComptees(Valeur zero = Valeur()) { m_valeurs.push_back(Entree{std::move(zero), 0}); }
    // A number for `valeur`, with one holder.
    Numero Nouvelle(Valeur valeur)
    {
        Numero n;
        if (m_libres.empty()) {
            if (m_libres.capacity() < m_valeurs.size() + 1)
                m_libres.reserve(2 * (m_valeurs.size() + 1));
            m_valeurs.emplace_back();
            n = static_cast<Numero>(m_valeurs.size() - 1);
        } else {
            n = m_libres.back();
            m_libres.pop_back();
        }
        m_valeurs[n] = Entree{std::move(valeur), 1};
        return n;
    }
    void Garder(Numero n)   // one more holder
    {
        if (n)
            ++m_valeurs[n].detenteurs;
    }
    // One holder less; with the last one, avantDOublier(value) is called before the value goes.
    template <typename Avant>
    void Lacher(Numero n, Avant avantDOublier)
    {
        if (!n || --m_valeurs[n].detenteurs > 0)
            return;
        avantDOublier(m_valeurs[n].valeur);
        Oublier(n);
    }
    // A number just given by Nouvelle, taken back with its one holder when what goes with it failed.
    void Oublier(Numero n)
    {
        m_valeurs[n] = Entree();
        m_libres.push_back(n);   // within the capacity reserved
    }
    const Valeur& operator[](Numero n) const { return m_valeurs[n].valeur; }
    Valeur& operator[](Numero n) { return m_valeurs[n].valeur; }
    std::uint32_t Detenteurs(Numero n) const { return m_valeurs[n].detenteurs; }
    // Whether Nouvelle would give a number past `plafond`.
    bool Pleine(Numero plafond) const { return m_libres.empty() && m_valeurs.size() > plafond; }
    // Every number let go, 0 kept: emptying allocates nothing.
    void Vider()
    {
        m_valeurs.resize(1);
        m_libres.clear();
    }

private:
    struct Entree {
        Valeur valeur;
        std::uint32_t detenteurs = 0;
    };
    std::vector<Entree> m_valeurs;
    std::vector<Numero> m_libres;
};

// The texts a window's elements hold as their Tag, each distinct text stored once with the count of its
// holders, and let go with the last one: the bars of a corpus share a few hundred numbers.
class TextesPartages {
public:
    using Numero = std::uint32_t;   // 0: the empty text, held by no count

    // The text's number, counting one more holder.
    Numero Prendre(const QString& texte);
    // The same for the decimal text of a whole number from 0 to EntiersRetenus - 1, made only when no element
    // holds it yet: a corpus tags millions of bars with a few hundred numbers.
    static constexpr int EntiersRetenus = 1 << 16;
    Numero PrendreNombre(int n);
    void Garder(Numero n) { m_textes.Garder(n); }   // one more holder of a text already held
    void Lacher(Numero n);   // one holder less
    const QString& Texte(Numero n) const { return m_textes[n].texte; }
    void Vider();

private:
    Numero PrendreEntier(int n, const QString& texte);   // texte: n in decimal, n from 0 to EntiersRetenus - 1
    Numero PrendreTexte(const QString& texte);

    struct TexteTenu {
        QString texte;
        int entier = -1;   // the whole number it is the text of, when taken as one
    };
    ValeursComptees<TexteTenu> m_textes;
    QHash<QString, Numero> m_numeros;
    std::vector<Numero> m_parEntier;   // by whole number; 0 until taken
};

// The rare properties of a window's elements, each set stored once with the count of its holders and let go
// with the last one: a bar loaded from its template holds the template's set until it writes one of them.
// The holders of a set are elements of one control or array, whose number the set keeps for them.
class RaresPartagees {
public:
    using Numero = std::uint32_t;   // 0: the defaults, held by no count
    static constexpr int BitsNumero = 20;   // what an element has room for
    static constexpr Numero NumeroMax = (1u << BitsNumero) - 1;

    RaresPartagees() : m_rares(Rares{ProprietesRares(), 0}) {}
    // A new set of the group's, with one holder. Refused with HostError past NumeroMax sets.
    Numero Nouvelles(std::uint16_t groupe, ProprietesRares proprietes);
    void Garder(Numero n) { m_rares.Garder(n); }   // one more holder
    void Lacher(Numero n)   // one holder less
    {
        m_rares.Lacher(n, [](Rares&) {});
    }
    const ProprietesRares& operator[](Numero n) const { return *m_rares[n].proprietes; }
    std::uint16_t Groupe(Numero n) const { return m_rares[n].groupe; }
    // A set that one holder of n may write: n itself when it holds it alone, else a copy that it holds
    // instead (refused as Nouvelles is).
    Numero Propres(Numero n);
    ProprietesRares& AEcrire(Numero n) { return *m_rares[n].proprietes; }
    // Whether Propres(n) would be refused: n is shared and no number is left.
    bool Pleine(Numero n) const { return m_rares.Detenteurs(n) > 1 && m_rares.Pleine(NumeroMax); }
    void Vider() { m_rares.Vider(); }

private:
    struct Rares {
        std::optional<ProprietesRares> proprietes;   // none while free: letting go allocates nothing
        std::uint16_t groupe = 0;
    };
    ValeursComptees<Rares> m_rares;
};

// The texts of an element that has any (its window's shared texts): few kinds of control have them, and
// those that have (a data table's cells) each have their own, kept beside the element.
struct TextesElement {
    TextesPartages::Numero Caption = 0;
    TextesPartages::Numero ToolTipText = 0;
};

// The texts of a window's elements by element number, in pages made when an element of theirs first gets a
// text: a data table's cells all have theirs, side by side, the bars of the main window none. An element
// without texts reads none.
class TextesDesElements {
public:
    TextesElement Lire(NumeroElement n) const
    {
        const std::size_t page = (n - 1) / TaillePage;
        return page < m_pages.size() && m_pages[page] ? (*m_pages[page])[(n - 1) % TaillePage] : TextesElement();
    }
    TextesElement& Ecrire(NumeroElement n);   // makes its page when needed
    // Back to no texts; never fails.
    void Effacer(NumeroElement n)
    {
        const std::size_t page = (n - 1) / TaillePage;
        if (page < m_pages.size() && m_pages[page])
            (*m_pages[page])[(n - 1) % TaillePage] = TextesElement();
    }
    void Vider() { m_pages.clear(); }

private:
    static constexpr std::size_t TaillePage = 256;
    std::vector<std::unique_ptr<std::array<TextesElement, TaillePage>>> m_pages;
};

// The controls of one container (the window, or a frame or picture box), front to back.
struct PileZ {
    NumeroElement devant = 0;
    NumeroElement fond = 0;
};

// One element in 56 bytes: a corpus loads millions of them. What each element has of its own comes first
// (its neighbours in its container, its place and size, index, Tag, colour, how it is filled and shown);
// what it shares with its template until it writes it is in its window's RaresPartagees, which also knows
// the control or array it belongs to; its texts beside it.
struct ElementHote {
    NumeroElement versDevant = 0;   // its neighbours in its container
    NumeroElement versFond = 0;
    double Left = 0, Top = 0, Width = 0, Height = 0;
    int index = -1;                 // -1: a single control, not an array element
    Couleur BackColor = 0xFFFFFF;
    TextesPartages::Numero Tag = 0;
    std::uint32_t rares : RaresPartagees::BitsNumero = 0;   // its rare properties in its window's table
    GenreControle genre : 4 = GenreControle::Label;
    std::uint32_t BackStyle : 1 = 1;
    std::uint32_t DrawMode : 5 = 13;   // 1 to 16
    std::uint32_t Visible : 1 = 1;
    std::uint32_t AvecTextes : 1 = 0;   // it has a Caption or a ToolTipText (its window's TextesElement)
};
static_assert(sizeof(ElementHote) == 56);
static_assert(static_cast<int>(GenreControle::Player) < (1 << 4));

// A single control (one element, index -1), or a control array with its elements by ascending index,
// element 0 the design template. Elements are loaded one after the other, mostly: an index is found at
// its own place when no gap lies below it.
struct GroupeHote {
    bool tableau = false;
    std::uint16_t numero = 0;
    QString nom;
    PileZ* pile = nullptr;           // the controls of its container, where its elements stand
    std::vector<NumeroElement> elements;
    NumeroElement devant = 0;        // the frontmost element, where a loaded element goes in front of
    PileZ enfants;                   // the controls it contains, when it is a container
};

// The elements of one window, made in blocks and reused once unloaded: a corpus loads hundreds of
// thousands of them one after the other, and a walk of the z-order goes through them in about that order.
class ReserveElements {
public:
    ReserveElements() = default;
    ~ReserveElements() { Vider(); }
    ReserveElements(const ReserveElements&) = delete;
    ReserveElements& operator=(const ReserveElements&) = delete;

    NumeroElement Nouveau();
    ElementHote& operator[](NumeroElement n) const
    {
        const std::size_t place = n - 1;
        return *std::launder(reinterpret_cast<ElementHote*>(m_blocs[place / TailleBloc]->octets)
                             + place % TailleBloc);
    }
    ElementHote* De(NumeroElement n) const { return n ? &(*this)[n] : nullptr; }
    // The element goes back to its default state, its rare properties let go, until Nouveau gives it again.
    void Rendre(NumeroElement n);
    void Vider();

    // The first place among a group's elements whose index is not below index.
    std::size_t Place(const GroupeHote& groupe, int index) const;
    ElementHote* Trouver(const GroupeHote& groupe, int index) const;   // nullptr when absent
    NumeroElement NumeroDe(const GroupeHote& groupe, int index) const;  // 0 when absent
    // The highest loaded index of an array; 0 when only the template is.
    int DernierIndice(const GroupeHote& groupe) const
    {
        return groupe.elements.empty() ? 0 : (*this)[groupe.elements.back()].index;
    }

private:
    static constexpr std::size_t TailleBloc = 1024;
    // Room for elements, each made when first given: fresh memory is written once, as it is used.
    struct Bloc {
        alignas(64) std::byte octets[TailleBloc * sizeof(ElementHote)];
    };
    std::vector<std::unique_ptr<Bloc>> m_blocs;
    std::size_t m_utilisesDernierBloc = TailleBloc;
    std::vector<NumeroElement> m_libres;
};

}  // namespace pavelin
