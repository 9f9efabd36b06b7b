#pragma once

#include "platform/lecteur.h"

// A player that plays nothing: the benchmarks load no sound, but the host windows want one.
class LecteurMuet : public pavelin::Lecteur {
public:
    void DefinirUrl(const QString&) override {}
    QString Url() const override { return {}; }
    void Play() override {}
    void Stop() override {}
    int PlayState() const override { return Indefini; }
    double Duree() const override { return 0; }
};
