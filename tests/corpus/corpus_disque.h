#pragma once

// A corpus written in a temporary folder and not open yet: its file, its sounds and their transcriptions.

#include "corpus/ouverture_corpus.h"
#include "host/modele_hote.h"
#include "support/corpus_test.h"
#include "support/fabrique_wav.h"
#include "transcriptions/ecoute_temporaire.h"

namespace pavelin::test {

// An 8-bit mono WAV (no converter offer on import) of a voice, `secondes` long at 8,000 Hz.
inline QByteArray Wav8BitsMono(double secondes = 1)
{
    FabriqueWav wav;
    wav.canaux = 1;
    wav.bits = 8;
    wav.frequence = 8000;
    for (const std::int16_t echantillon : Voix(1, wav.frequence, secondes))
        wav.echantillons.append(static_cast<char>((echantillon + 32768) / 256));
    return wav.Octets();
}

// `noms` again and again, `n` names in all: a large corpus over a few sounds.
inline QStringList Repetes(const QStringList& noms, int n)
{
    QStringList lignes;
    lignes.reserve(n);
    for (int i = 0; i < n; ++i)
        lignes << noms[i % noms.size()];
    return lignes;
}

class CorpusDisque : public CorpusTemporaire {
public:
    CorpusDisque()
    {
        corpus().NomCorpus.clear();
        corpus().RepProjet.clear();
    }

    QString Fichier() const { return Chemin(QStringLiteral("corpus.Crp")); }

    // The corpus file: the default theme and `themes`, empty dictionary sections, the interviews listed.
    void EcrireCorpus(const QStringList& entretiens, const QStringList& themes = {}) const
    {
        EcrireLignes(QStringLiteral("corpus.Crp"),
                     QStringList{QStringLiteral("Corpus d'essai"), QStringLiteral("<|THEM|"),
                                 QStringLiteral("000,&H0, Pas de thématique")}
                         + themes + QStringList{QStringLiteral(">|THEM|"), QStringLiteral("<|POS|"), QStringLiteral(">|POS|"),
                                                QStringLiteral("<|DIC|"), QStringLiteral(">|DIC|"), QStringLiteral("<|ENTR|")}
                         + entretiens + QStringList{QStringLiteral(">|ENTR|")});
    }

    // An interview's sound and its transcription: the duration, no observation, the attribute lines, then
    // the extracts' lines.
    void EcrireEntretien(const QString& son, double secondes = 1, const QStringList& extraits = {},
                         const QStringList& attributs = {}) const
    {
        EcrireOctets(Chemin(son), Wav8BitsMono(secondes));
        EcrireLignes(son.chopped(3) + QStringLiteral("Rtr"),
                     QStringList{QString::number(secondes), QStringLiteral("<|OBS|"), QStringLiteral(">|OBS|"),
                                 QStringLiteral("<|ATTR|")}
                         + attributs + QStringList{QStringLiteral(">|ATTR|")} + extraits);
    }

    // Opens the corpus file, chosen in the Open dialog.
    void Ouvrir()
    {
        t.dialogues.fichiersChoisis.push_back(Fichier());
        Ouvrir_Corpus(t.ctx);
    }

    FenetreHote& Principal() { return t.hote.Fenetre(QStringLiteral("FrmPrincipal")); }

    DossierParametresTemporaire parametres;
};

}  // namespace pavelin::test
