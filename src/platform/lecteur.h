#pragma once

#include <QString>

namespace pavelin {

// A media player: one sound at a time, addressed by its path.
class Lecteur {
public:
    enum Etat { Indefini = 0, Arrete = 1, EnPause = 2, EnLecture = 3, Transition = 9, Pret = 10 };

    virtual ~Lecteur() = default;

    virtual void DefinirUrl(const QString& url) = 0;
    virtual QString Url() const = 0;
    virtual void Play() = 0;
    virtual void Stop() = 0;               // stops and goes back to the start
    virtual int PlayState() const = 0;     // an Etat
    virtual double Duree() const = 0;      // of the current sound, in seconds; 0 while unknown
};

}  // namespace pavelin
