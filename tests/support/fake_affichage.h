#pragma once

#include "converter/mod_conversion.h"

#include <QString>
#include <functional>
#include <vector>

namespace pavelin::test {

// Records what the conversion shows.
class FakeAffichage : public AffichageConversion {
public:
    void DefinirProgressionMax(int m) override { max = m; }
    void DefinirProgressionValeur(int v) override { valeurs.push_back(v); }
    void DefinirProgressionVisible(bool v) override { visibilites.push_back(v); }
    QString Titre() const override { return titre; }
    void DefinirTitre(const QString& t) override { titre = t; ++titresDefinis; }
    void DefinirPart(const QString& p) override { parts.push_back(p); }
    void DefinirReste(const QString& r) override { restes.push_back(r); }
    void Repeindre() override
    {
        ++repeints;
        if (surRepeindre)
            surRepeindre();
    }
    bool AjoutAuCorpusCoche() const override { return coche; }
    void Fermer() override { ferme = true; }

    int max = -1;
    std::vector<int> valeurs;
    std::vector<bool> visibilites;
    QString titre = QStringLiteral("Conversion");
    int titresDefinis = 0;
    std::vector<QString> parts;
    std::vector<QString> restes;
    int repeints = 0;
    bool coche = false;
    bool ferme = false;
    std::function<void()> surRepeindre;
};

}  // namespace pavelin::test
