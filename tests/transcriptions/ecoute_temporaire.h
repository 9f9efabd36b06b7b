#pragma once

// A corpus in a temporary folder whose current interview's sound stands in the listening window's player,
// as the import leaves it before the sound is loaded.

#include "host/modele_hote.h"
#include "support/corpus_test.h"
#include "support/fabrique_wav.h"

#include <QLocale>
#include <cmath>

namespace pavelin::test {

class EcouteTemporaire : public CorpusTemporaire {
public:
    // Writes the sound (any bytes) as the current interview's, `duree` seconds long in its record, and puts
    // it in the player.
    void Son(const QString& nom, const QByteArray& octets, float duree)
    {
        EcrireOctets(Chemin(nom), octets);
        corpus().EntCours = AjouterEntretien(nom);
        corpus().Entretiens.Modifier(corpus().EntCours).Duree = duree;
        Controle("Media").Url(Chemin(nom));
    }

    // Adds a theme after the others; the first one sizes the table as an opening does (indices 0 to 999).
    void Theme(const QString& code, const QString& couleur, const QString& nom)
    {
        if (corpus().NbThm == 0) {
            corpus().ThmCode.Recreer(999);
            corpus().ThmCouleur.Recreer(999);
            corpus().ThmNom.Recreer(999);
        }
        const auto t = static_cast<std::int64_t>(++corpus().NbThm);
        corpus().ThmCode.Modifier(t) = code;
        corpus().ThmCouleur.Modifier(t) = couleur;
        corpus().ThmNom.Modifier(t) = nom;
    }

    // The current interview's transcription, with one extract per (start, end, theme, text); times in the
    // French way.
    struct Extrait {
        QString debut, fin, theme, texte;
    };
    void Retranscription(const QList<Extrait>& extraits)
    {
        QStringList lignes{QStringLiteral("0")};
        for (const Extrait& x : extraits) {
            lignes << QStringLiteral("::%1::%2").arg(x.debut, x.theme) << x.texte;
            if (!x.fin.isNull())
                lignes << QStringLiteral("::%1::").arg(x.fin);
        }
        EcrireLignes(NomSon().chopped(3) + QStringLiteral("Rtr"), lignes);
    }

    // The same extracts straight into the current extract table, as the reader leaves them.
    void Extraits(const QList<Extrait>& extraits)
    {
        EtatExtraits& x = t.ctx.extraits;
        const auto n = extraits.size();
        x.XtrDeb.Recreer(n);
        x.XtrFin.Recreer(n);
        x.XtrThm.Recreer(n);
        x.XtrTxt.Recreer(n);
        for (qsizetype k = 1; k <= n; ++k) {
            const Extrait& e = extraits[k - 1];
            x.XtrDeb.Modifier(k) = e.debut;
            x.XtrFin.Modifier(k) = e.fin;
            x.XtrThm.Modifier(k) = e.theme;
            x.XtrTxt.Modifier(k) = e.texte;
        }
        x.NbXtr = static_cast<float>(n);
    }

    void Ecoutes(const QByteArray& octets) { EcrireOctets(Chemin(NomSon().chopped(3) + QStringLiteral("Lct")), octets); }

    QString NomSon() { return corpus().Entretiens[corpus().EntCours].Fichier; }
    FenetreHote& Ecoute() { return t.hote.Fenetre(QStringLiteral("FrmEcoute")); }
    ControleHote Controle(const QString& nom) { return Ecoute().Controle(nom); }
    Contexte& ctx() { return t.ctx; }
};

// The drawing operations of a picture box of one kind, and the texts it printed.
inline std::vector<OperationDessin> Operations(const ControleHote& boite, OperationDessin::Type type)
{
    std::vector<OperationDessin> operations;
    for (const OperationDessin& o : boite.Journal())
        if (o.type == type)
            operations.push_back(o);
    return operations;
}

inline std::vector<QString> Textes(const ControleHote& boite)
{
    std::vector<QString> textes;
    for (const OperationDessin& o : Operations(boite, OperationDessin::Texte))
        textes.push_back(o.texte);
    return textes;
}

// 16-bit samples of a voice-like sound: bursts of a few hundred hertz under a slow envelope, with pauses.
inline std::vector<std::int16_t> Voix(int canaux, int frequence, double secondes)
{
    std::vector<std::int16_t> echantillons;
    const auto trames = static_cast<std::int64_t>(frequence * secondes);
    echantillons.reserve(static_cast<std::size_t>(trames * canaux));
    for (std::int64_t i = 0; i < trames; ++i) {
        const double t = static_cast<double>(i) / frequence;
        const double enveloppe = std::max(0.0, std::sin(t * 2.1) * std::sin(t * 0.37 + 1));
        for (int canal = 0; canal < canaux; ++canal) {
            const double onde = std::sin(t * 2 * M_PI * (180 + 40 * canal)) + 0.4 * std::sin(t * 2 * M_PI * 530);
            echantillons.push_back(static_cast<std::int16_t>(20000 * enveloppe * onde / 1.4 * (canal ? 0.6 : 1)));
        }
    }
    return echantillons;
}

}  // namespace pavelin::test
