#pragma once

#include <QDeadlineTimer>
#include <QString>

namespace pavelin {

// A media player: one sound at a time, addressed by its path.
class Lecteur {
public:
    enum Etat { Indefini = 0, Arrete = 1, EnPause = 2, EnLecture = 3, Transition = 9, Pret = 10 };

    // How long a sound may take to load before it counts as not loadable: the one limit of every wait.
    static constexpr int DelaiChargementMs = 10000;

    virtual ~Lecteur() = default;

    virtual void DefinirUrl(const QString& url) = 0;
    virtual QString Url() const = 0;
    virtual void Play() = 0;
    virtual void Stop() = 0;               // stops and goes back to the start
    virtual int PlayState() const = 0;     // an Etat
    virtual double Duree() const = 0;      // of the current sound, in seconds; 0 while unknown

    // Waits while the sound loads (Transition), the user interface processing its pending events between
    // two looks, and gives the state then: still Transition when the limit ran out.
    int AttendreChargement();

protected:
    // One pause between two looks, running pending events; returns by the limit at the latest.
    virtual void LaisserPasserEvenements(QDeadlineTimer& limite) = 0;
};

}  // namespace pavelin
