#pragma once

#include "support/contexte_test.h"
#include "support/fichiers_test.h"

#include <QTemporaryDir>
#include <memory>
#include <vector>

namespace pavelin::test {

// Points the per-user settings folder (the recent list's) at a temporary folder for the object's life.
class DossierParametresTemporaire {
public:
    explicit DossierParametresTemporaire(const QString& sousDossier = QString())
        : m_chemin(sousDossier.isEmpty() ? m_dossier.path() : m_dossier.filePath(sousDossier))
    {
        qputenv("PAVELIN_CONFIG_DIR", m_chemin.toLocal8Bit());
    }
    ~DossierParametresTemporaire() { qunsetenv("PAVELIN_CONFIG_DIR"); }
    DossierParametresTemporaire(const DossierParametresTemporaire&) = delete;
    DossierParametresTemporaire& operator=(const DossierParametresTemporaire&) = delete;
    QString Liste() const { return m_chemin + QStringLiteral("/Projets.ini"); }

private:
    QTemporaryDir m_dossier;
    QString m_chemin;
};

// A fresh program state whose open corpus lies in a temporary folder; or a state given, such as one
// whose host windows are kept from one use to the next.
class CorpusTemporaire {
    std::unique_ptr<ContexteTest> m_propre;  // the state, when none is given

public:
    CorpusTemporaire() : m_propre(std::make_unique<ContexteTest>()), t(*m_propre) { Ouvrir(); }
    explicit CorpusTemporaire(ContexteTest& etat) : t(etat) { Ouvrir(); }

    QString Chemin(const QString& nom) const { return m_dossier.filePath(nom); }
    QString Dossier() const { return m_dossier.path(); }

    // Lists an interview (without writing any file) and returns its number.
    std::int16_t AjouterEntretien(const QString& fichier)
    {
        ++corpus().NbEntretiens;
        corpus().Entretiens.Modifier(corpus().NbEntretiens).Fichier = fichier;
        return corpus().NbEntretiens;
    }

    // Writes a file of the corpus folder from lines, each followed by CR LF, in Windows-1252.
    void EcrireLignes(const QString& nom, const QStringList& lignes) const { EcrireOctets(Chemin(nom), LignesCrLf(lignes)); }

    // One extract of a transcription, times as written; an empty end leaves it open.
    struct Extrait {
        QString debut, fin, theme;
    };

    // Lists an interview whose sound file exists and whose transcription gives `duree` and the extracts.
    std::int16_t AjouterEntretienTranscrit(const QString& fichier, const QString& duree,
                                           const std::vector<Extrait>& extraits = {})
    {
        EcrireOctets(Chemin(fichier), "RIFF");
        QStringList lignes{duree, QStringLiteral("<|OBS|"), QStringLiteral(">|OBS|")};
        for (const Extrait& x : extraits) {
            lignes << QStringLiteral("::%1::%2 Alors...").arg(x.debut, x.theme) << QStringLiteral("texte");
            if (!x.fin.isEmpty())
                lignes << QStringLiteral("::%1::").arg(x.fin);
        }
        EcrireLignes(fichier.chopped(3) + QStringLiteral("Rtr"), lignes);
        return AjouterEntretien(fichier);
    }

    EtatCorpus& corpus() { return t.ctx.corpus; }

    ContexteTest& t;

private:
    void Ouvrir()
    {
        corpus().NomCorpus = Chemin(QStringLiteral("corpus.Crp"));
        corpus().RepProjet = m_dossier.path() + u'/';
    }

    QTemporaryDir m_dossier;
};

}  // namespace pavelin::test
