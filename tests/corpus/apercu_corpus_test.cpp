// The whole system as a user sees it: a sample corpus opened, then a sound imported; a PNG of every window
// is left under the build folder.
#include "corpus/import_son.h"

#include "corpus_disque.h"
#include "host/rendu.h"
#include "support/apercu.h"
#include "transcriptions/chargement_son.h"

#include <gtest/gtest.h>
#include <set>

namespace pavelin {
namespace {

// Catches a window left empty, or a box that tells of a fault, once a corpus is opened and a sound
// imported. Leaves a PNG of each window to look at together.
TEST(ApercuCorpus, EveryWindowAfterAnOpeningAndAnImport)
{
    test::LocaleFrancaise francais;
    test::CorpusDisque c;
    const QStringList sons{"Marcelle Durand.wav", "Ahmed Benali.wav", "Jeanne et Paul Morel.wav", "Luis Ortega.wav",
                           "Odette Lambert.wav"};
    const char* themes[] = {"ENF", "TRA", "QUA", "MIG", "000"};
    for (int e = 0; e < sons.size(); ++e) {
        const int duree = 90 + 40 * e;
        QStringList extraits;
        for (int k = 0; k < 3 + e % 3; ++k) {
            const int debut = 5 + k * duree / (3 + e % 3);
            extraits << QStringLiteral("::%1::%2").arg(debut).arg(themes[(e + k) % 5]) << QStringLiteral("Alors...")
                     << QStringLiteral("::%1::").arg(debut + duree / 8);
        }
        c.EcrireEntretien(sons[e], duree, extraits,
                          {QStringLiteral("1,%1").arg(1 + e % 2), QStringLiteral("2,%1").arg(1 + e % 3),
                           QStringLiteral("3,%1").arg(e == 4 ? 99 : 1 + (e + 1) % 3)});
        if (e % 2 == 0)
            test::EcrireOctets(c.Chemin(sons[e].chopped(3) + "Lct"), QByteArray(duree / 10 + 10, '\x02').left(duree / 20));
    }
    c.EcrireLignes("corpus.Crp",
                   QStringList{"Mémoire du quartier", "<|THEM|", "000,&H0, Pas de thématique", "ENF,&H60B0F0, Enfance",
                               "TRA,&HD09050, Travail à l'usine", "QUA,&H70C070, Le quartier", "MIG,&H9060C0, Migrations",
                               ">|THEM|", "<|POS|", "1,Sexe", "2,Âge", "3,Profession", ">|POS|", "<|DIC|", "1,1,Homme",
                               "1,2,Femme", "2,1,Moins de 40 ans", "2,2,40 à 60 ans", "2,3,Plus de 60 ans", "3,1,Ouvrier",
                               "3,2,Employé", "3,3,Commerçant", ">|DIC|", "<|ENTR|"}
                       + sons + QStringList{">|ENTR|"});
    // The interviews listened to before have the waveform picture the listening window saved then.
    FenetreHote& ecoute = c.t.hote.Fenetre("FrmEcoute");
    c.corpus().RepProjet = c.Dossier() + u'/';
    c.corpus().EntCours = c.corpus().NbEntretiens = 1;
    for (int e = 0; e < sons.size(); e += 2) {
        Entretien& entretien = c.corpus().Entretiens.Modifier(1);
        entretien.Fichier = sons[e];
        entretien.Duree = static_cast<float>(90 + 40 * e);
        ecoute.Controle("Media").Url(c.Chemin(sons[e]));
        Charger_Son(c.t.ctx);
    }
    ecoute.Unload();
    ASSERT_TRUE(c.t.dialogues.messages.empty());
    c.Ouvrir();
    EXPECT_TRUE(c.t.dialogues.messages.empty());

    QTemporaryDir dehors;
    QString nouveau = dehors.filePath("Nouvel entretien.wav");
    test::EcrireOctets(nouveau, test::Wav8BitsMono(150));
    Importer_FichierSon(c.t.ctx, nouveau);
    ASSERT_EQ(c.t.dialogues.messages.size(), 2u);  // outside the folder, then copied
    EXPECT_EQ(c.corpus().NbEntretiens, 6);

    for (const char* nom : {"FrmPrincipal", "FrmEcoute", "FrmCadreThms", "FrmListeThm", "FrmData", "FrmTAP"}) {
        SCOPED_TRACE(nom);
        const QImage image = renderWindow(c.t.hote.Fenetre(nom));
        test::EnregistrerApercu(image, QStringLiteral("systeme_%1").arg(nom));
        std::set<QRgb> couleurs;
        for (int y = 0; y < image.height(); y += 3)
            for (int x = 0; x < image.width(); x += 3)
                couleurs.insert(image.pixel(x, y));
        EXPECT_GT(couleurs.size(), 3u);
    }
}

}  // namespace
}  // namespace pavelin
