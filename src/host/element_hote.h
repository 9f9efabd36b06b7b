#pragma once

// Inside the host model: the stored state of one control or control array element.

#include "host/genre_controle.h"
#include "host/images.h"
#include "host/zone_dessin.h"

#include <QExplicitlySharedDataPointer>
#include <QImage>
#include <QSharedData>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace pavelin {

// The properties nearly every loaded element is given a value of (its place, its Tag, how it is filled
// and whether it shows): each element keeps its own.
struct ProprietesCourantes {
    double Left = 0, Top = 0, Width = 0, Height = 0;
    Couleur BackColor = 0xFFFFFF;
    std::int8_t BackStyle = 1;
    std::int8_t DrawMode = 13;
    bool Visible = true;
    QString Tag;
};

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
struct ProprietesRares : QSharedData {
    QString Caption;
    QString ToolTipText;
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

struct GroupeHote;
struct ElementHote;

// The controls of one container (the window, or a frame or picture box), front to back.
struct PileZ {
    ElementHote* devant = nullptr;
    ElementHote* fond = nullptr;
};

// What a walk of the z-order reads (the neighbours, kind, place, size and visibility) comes first, within
// 64 bytes: a render goes through hundreds of thousands of elements to find the few it paints.
struct ElementHote {
    ElementHote* versDevant = nullptr;   // its neighbours in its container
    ElementHote* versFond = nullptr;
    int index = -1;                 // -1: a single control, not an array element
    GenreControle genre = GenreControle::Label;
    ProprietesCourantes c;
    QExplicitlySharedDataPointer<ProprietesRares> r;
    GroupeHote* groupe = nullptr;   // the control or array it belongs to: its name
    PileZ* pile = nullptr;          // its container's controls
    std::unique_ptr<ZoneDessin> dessin;   // picture boxes only

    // The rare properties to write: its own copy first, when it shares them.
    ProprietesRares& Rares()
    {
        r.detach();
        return *r;
    }
};

// A single control (one element, index -1), or a control array with its elements by ascending index,
// element 0 the design template. Elements are loaded one after the other, mostly: an index is found at
// its own place when no gap lies below it.
struct GroupeHote {
    bool tableau = false;
    QString nom;
    std::vector<ElementHote*> elements;   // kept by the window's ReserveElements
    ElementHote* devant = nullptr;   // the frontmost element, where a loaded element goes in front of
    PileZ enfants;                   // the controls it contains, when it is a container

    // The first place whose index is not below index.
    std::vector<ElementHote*>::iterator Place(int index);
    ElementHote* Trouver(int index);   // nullptr when absent
    int DernierIndice() const { return elements.empty() ? 0 : elements.back()->index; }
};

// The elements of one window, made in blocks and reused once unloaded: a corpus loads hundreds of
// thousands of them one after the other, and a walk of the z-order goes through them in about that order.
class ReserveElements {
public:
    ReserveElements() = default;
    ~ReserveElements() { Vider(); }
    ReserveElements(const ReserveElements&) = delete;
    ReserveElements& operator=(const ReserveElements&) = delete;

    ElementHote& Nouveau();
    // e goes back to its default state, its resources let go, until Nouveau gives it again.
    void Rendre(ElementHote& e);
    void Vider();

private:
    static constexpr std::size_t TailleBloc = 1024;
    // Room for elements, each made when first given: fresh memory is written once, as it is used.
    struct Bloc {
        alignas(ElementHote) std::byte octets[TailleBloc * sizeof(ElementHote)];
    };
    std::vector<std::unique_ptr<Bloc>> m_blocs;
    std::size_t m_utilisesDernierBloc = TailleBloc;
    std::vector<ElementHote*> m_libres;
};

}  // namespace pavelin
