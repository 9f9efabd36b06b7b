#pragma once

// Shared by the data tables' tests: a corpus of interviews with their values, a dictionary, and what a
// picture box was asked to draw.

#include "host/modele_hote.h"
#include "support/corpus_test.h"

#include <QStringList>
#include <vector>

namespace pavelin::test {

// Every text measures 100 twips a character, whatever its font.
inline void MesureFixe(ModeleHote& hote)
{
    hote.DefinirMesureur([](const QString& texte, const QFont&) { return 100.0 * texte.size(); });
}

// A corpus in a temporary folder, its texts measured by MesureFixe. Interviews have no transcription, so
// reading their attributes keeps the values the test gives them.
class CorpusDonnees : public CorpusTemporaire {
public:
    CorpusDonnees() { MesureFixe(t.hote); }

    // Lists an interview with its values for the variables 1, 2, ... in turn.
    std::int16_t AjouterEntretien(const QString& fichier, const std::vector<float>& valeurs = {})
    {
        const std::int16_t i = CorpusTemporaire::AjouterEntretien(fichier);
        for (std::size_t v = 0; v < valeurs.size(); ++v)
            corpus().Entretiens.Modifier(i).Valeurs[v + 1] = valeurs[v];
        return i;
    }

    // Names variable v and labels its modalities 1, 2, ... in turn.
    void Variable(int v, const QString& nom, const QStringList& modalites = {})
    {
        t.ctx.dictionnaire.VarNom.Modifier(v) = nom;
        for (int m = 0; m < modalites.size(); ++m)
            t.ctx.dictionnaire.VarMod.Modifier(v).Modifier(m + 1) = modalites[m];
    }
    void Modalite(int v, int m, const QString& libelle) { t.ctx.dictionnaire.VarMod.Modifier(v).Modifier(m) = libelle; }

    FenetreHote& Fenetre(const char* nom) { return t.hote.Fenetre(QLatin1String(nom)); }

    // A sample corpus for the pictures: four variables (slot 3 unnamed), 40 interviews, some without a
    // value (0) or with an unstated one (99).
    void RemplirExemple()
    {
        Variable(1, "Sexe", {"Homme", "Femme"});
        Variable(2, QStringLiteral("Âge"), {"moins de 30 ans", QStringLiteral("30 à 60 ans"), "plus de 60 ans"});
        Variable(4, "Profession", {"Agriculteur", QStringLiteral("Artisan, commerçant"), "Cadre", QStringLiteral("Employé"), "Ouvrier"});
        Variable(5, "Logement", {QStringLiteral("Propriétaire"), "Locataire"});
        for (int i = 1; i <= 40; ++i) {
            AjouterEntretien(QStringLiteral("entretien%1.wav").arg(i, 2, 10, QChar(u'0')),
                             {float(1 + i % 2), float(i % 4), 0, float(1 + i % 5), i % 7 == 0 ? 99.0f : float(1 + i % 2)});
        }
    }
};

// The operations of one kind (and colour, when given) that a picture box was asked to draw since its last Cls.
inline std::vector<OperationDessin> Operations(const ControleHote& boite, OperationDessin::Type type,
                                               std::optional<Couleur> couleur = std::nullopt)
{
    std::vector<OperationDessin> choisies;
    for (const OperationDessin& op : boite.Journal()) {
        if (op.type == type && (!couleur || op.couleur == *couleur))
            choisies.push_back(op);
    }
    return choisies;
}

inline QStringList TextesImprimes(const ControleHote& boite)
{
    QStringList textes;
    for (const OperationDessin& op : Operations(boite, OperationDessin::Texte))
        textes << op.texte;
    return textes;
}

// The indices of a control array's loaded elements, template included.
inline std::vector<int> Elements(FenetreHote& fenetre, const char* tableau)
{
    return fenetre.Controles(QLatin1String(tableau)).Indices();
}

}  // namespace pavelin::test
