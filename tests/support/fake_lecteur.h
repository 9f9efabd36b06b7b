#pragma once

#include "platform/lecteur.h"

#include <functional>
#include <vector>

namespace pavelin::test {

// Records what was asked of the player; state and duration are set by the test. A sound set while
// regardsAvantPret > 0 loads (Transition) until the wait has looked that many times; each look stands for
// one second of the wait, so a sound that never loads (-1) ends the wait after its limit at once. Otherwise
// a sound set is ready at once, unless the test made the player unable to play (Indefini).
class FakeLecteur : public Lecteur {
public:
    void DefinirUrl(const QString& url) override
    {
        m_url = url;
        journal.push_back(QStringLiteral("Url ") + url);
        if (regardsAvantPret != 0)
            etat = Transition;
        else if (!url.isEmpty() && etat != Indefini)
            etat = Pret;  // a new sound stops the one playing and loads at once
    }
    QString Url() const override { return m_url; }
    void Play() override { journal.push_back(QStringLiteral("Play")); etat = EnLecture; }
    void Stop() override { journal.push_back(QStringLiteral("Stop")); etat = Arrete; }
    int PlayState() const override { return etat; }
    double Duree() const override { return duree; }

    std::vector<QString> journal;
    int etat = Pret;
    double duree = 0;
    int regardsAvantPret = 0;
    int regards = 0;
    std::function<void()> pendantAttente;   // an event arriving while the wait lets events run

protected:
    void LaisserPasserEvenements(QDeadlineTimer& limite) override
    {
        ++regards;
        if (pendantAttente)
            pendantAttente();
        if (regards == regardsAvantPret)
            etat = Pret;
        limite -= 1000;
    }

private:
    QString m_url;
};

}  // namespace pavelin::test
