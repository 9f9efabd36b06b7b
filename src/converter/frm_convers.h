#pragma once

#include "converter/mod_conversion.h"

#include <QElapsedTimer>
#include <QWidget>
#include <array>

class QCheckBox;
class QLineEdit;

namespace pavelin {

class BarreProgression;
class ControleImage;
class Lecteur;

// The converter's one window: a frameless skin holding the file choice, the format boxes, playback and
// the convert button; the conversion shows its progress on it. Its state is its controls': the chosen
// file is the last Open dialog's answer, the loaded sound the player's address.
// Controls carry their layout names ("Label3(1)", "TxtFichConvert", ...) as object names.
class FrmConvers : public QWidget, public AffichageConversion {
    Q_OBJECT
public:
    // The shortest time between two progress pictures: the share moves 0.1 % at a time, which nobody reads
    // faster than ten times a second.
    static constexpr int PeriodeImageMs = 100;

    FrmConvers(Contexte& ctx, Lecteur& lecteur, QWidget* parent = nullptr);

    void DefinirProgressionMax(int max) override;
    void DefinirProgressionValeur(int valeur) override;
    void DefinirProgressionVisible(bool visible) override;
    QString Titre() const override;
    void DefinirTitre(const QString& titre) override;
    void DefinirPart(const QString& texte) override;
    void DefinirReste(const QString& texte) override;
    void Repeindre() override;
    bool AjoutAuCorpusCoche() const override;
    void Fermer() override;

protected:
    bool eventFilter(QObject* objet, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool Occupee() const;

private:
    void Form_Load();
    void Construire_Controles();
    void Picture1_MouseDown(QPoint global, Qt::MouseButton bouton);
    void Picture1_MouseMove(QPoint global);
    void lbl_fermer_Click();
    void ImgBtn_MouseDown(int index);
    void ImgBtn_MouseUp(int index);
    void ImgMedia_Click(int index);
    void Afficher_Pause(bool pause);
    void Choisir_Fichier(const QString& fichier);
    QString Fichier_Depose(QDropEvent* event) const;
    void TxtFichConvert_GotFocus();
    void TxtFichConvert_LostFocus();
    void Afficher_Entete(std::uint64_t tailleDonnees);
    void ARepeindre(QWidget* controle);

    Contexte& m_ctx;
    Lecteur& m_lecteur;
    QString m_fichierChoisi;  // the Open dialog's file name: empty before the first choice and after a cancel

    ControleImage* m_picture1 = nullptr;
    std::array<ControleImage*, 4> m_imgBtn{};
    ControleImage* m_lecture = nullptr;  // ImgMedia(1), the play button
    ControleImage* m_pause = nullptr;    // ImgMedia(4), the stop button
    ControleImage* m_lblPrc = nullptr;
    ControleImage* m_lblRest = nullptr;
    QLineEdit* m_txtFichConvert = nullptr;
    std::array<QLineEdit*, 5> m_text{};  // Text1 to Text5
    BarreProgression* m_progressBar1 = nullptr;
    QCheckBox* m_chkAjout = nullptr;

    QPoint m_prise;        // where the skin was taken, from the window's corner, while following the mouse
    bool m_suivre = false;  // the platform refused to move the window itself
    QRegion m_aRepeindre;  // in the skin's coordinates, since the last repaint
    QElapsedTimer m_dernierePeinture;
};

}  // namespace pavelin
