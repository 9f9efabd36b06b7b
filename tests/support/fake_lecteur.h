#pragma once

#include "platform/lecteur.h"

#include <vector>

namespace pavelin::test {

// Records what was asked of the player; state and duration are set by the test.
class FakeLecteur : public Lecteur {
public:
    void DefinirUrl(const QString& url) override { m_url = url; journal.push_back(QStringLiteral("Url ") + url); }
    QString Url() const override { return m_url; }
    void Play() override { journal.push_back(QStringLiteral("Play")); etat = EnLecture; }
    void Stop() override { journal.push_back(QStringLiteral("Stop")); etat = Arrete; }
    int PlayState() const override { return etat; }
    double Duree() const override { return duree; }

    std::vector<QString> journal;
    int etat = Pret;
    double duree = 0;

private:
    QString m_url;
};

}  // namespace pavelin::test
