#include "converter/frm_convers.h"

#include "converter/barre_progression.h"
#include "converter/controle_image.h"
#include "converter/detourage.h"
#include "host/modele_hote.h"
#include "platform/dialogues.h"
#include "platform/lecteur.h"
#include "shared/chemins.h"
#include "shared/formater_duree.h"
#include "wav/acces_wav.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QLineEdit>
#include <QMimeData>
#include <QSysInfo>
#include <QWindow>

// The pictures live in this static library: pull them into whatever links the window.
static void InitialiserImages() { Q_INIT_RESOURCE(pavelin); }

namespace pavelin {

namespace {

const QColor CouleurPanneau(25, 24, 25);    // &H191819
const QColor CouleurLegende(99, 99, 99);    // &H636363
const QColor CouleurFichier(36, 36, 36);    // &H242424
const QString TagFichier = QStringLiteral("Choisissez un fichier audio à convertir ---->");

struct Legende {
    int index;
    QRect place;
    const char* texte;
};

// Label3(0) to (8), in the order they are laid on the skin.
const Legende Legendes[] = {
    {0, {11, 5, 106, 14}, "Convertir un entretien"},
    {2, {24, 96, 39, 14}, "Format :"},
    {6, {24, 112, 37, 14}, "Fréqu. :"},
    {3, {24, 128, 43, 14}, "Canaux :"},
    {4, {24, 144, 30, 14}, "Type :"},
    {5, {24, 160, 35, 14}, "Durée :"},
    {7, {24, 176, 47, 14}, "Effectué :"},
    {8, {24, 192, 43, 14}, "Restant :"},
};

// Text1 to Text5: the upper box stands behind the lower one, which overlaps it by 3 pixels.
const QRect PlacesValeurs[] = {{72, 96, 65, 19}, {72, 112, 57, 19}, {72, 128, 33, 19}, {72, 144, 57, 19},
                               {72, 160, 57, 19}};

QString Indice(const char* nom, int index) { return QStringLiteral("%1(%2)").arg(QLatin1String(nom)).arg(index); }

// The picture `nom` as drawn for a screen of scale `echelle`: above 1×, its drawing at twice the size,
// name@2x.png, which Qt reads as a picture of scale 2 and shows at the size of the other.
QImage ImagePourEchelle(const QString& nom, qreal echelle)
{
    if (echelle > 1) {
        QString nomDouble = nom;
        const QImage image(nomDouble.insert(nom.lastIndexOf(u'.'), QStringLiteral("@2x")));
        if (!image.isNull())
            return image;
    }
    return QImage(nom);
}

// Where the buttons show the focus, in their own coordinates, over the rims drawn in their pictures.
QPainterPath Cercle(const QPointF& centre, qreal rayon)
{
    QPainterPath chemin;
    chemin.addEllipse(centre, rayon, rayon);
    return chemin;
}

QPainterPath RimBouton(const QSize& taille)
{
    const qreal rayon = (taille.height() - 9) / 2.6 + 2.5;  // the drawn body's corners, 2.5 pixels further out
    QPainterPath chemin;
    chemin.addRoundedRect(QRectF(QPointF(0, 0), taille).adjusted(2, 2, -2, -2), rayon, rayon);
    return chemin;
}

// The path of a file address on this machine: no host, "localhost" or this machine's name, as programs
// differ; empty for another host's file or another scheme.
QString CheminSurCetteMachine(const QUrl& adresse)
{
    const QString hote = adresse.host();
    const bool ici = hote.isEmpty() || hote.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0
                     || hote.compare(QSysInfo::machineHostName(), Qt::CaseInsensitive) == 0;
    return adresse.isLocalFile() && ici ? adresse.path(QUrl::FullyDecoded) : QString();
}

// The single WAV file a drag carries, or nothing: several files, a folder, another host's address or any
// other file are refused.
QString WavGlisse(const QMimeData* donnees)
{
    if (!donnees || !donnees->hasUrls() || donnees->urls().size() != 1)
        return QString();
    const QString chemin = CheminSurCetteMachine(donnees->urls()[0]);
    if (chemin.isEmpty())
        return QString();
    const QFileInfo fichier(chemin);
    if (fichier.suffix().compare(QLatin1String("wav"), Qt::CaseInsensitive) != 0 || !fichier.isFile())
        return QString();
    return fichier.filePath();
}

void Colorer(QWidget* controle, QPalette::ColorRole role, const QColor& couleur)
{
    QPalette palette = controle->palette();
    palette.setColor(role, couleur);
    controle->setPalette(palette);
}

ControleImage* Image(QWidget* parent, const QString& nom, const QRect& place, const QString& image,
                     const QString& bulle = QString())
{
    auto* controle = new ControleImage(parent);
    controle->setObjectName(nom);
    controle->setGeometry(place);
    controle->setPixmap(QPixmap::fromImage(ImagePourEchelle(image, parent->devicePixelRatioF())));
    controle->setScaledContents(true);
    controle->setToolTip(bulle);
    return controle;
}

ControleImage* Etiquette(QWidget* parent, const QString& nom, const QRect& place, const QString& texte,
                         const QColor& couleur)
{
    auto* controle = new ControleImage(parent);
    controle->setObjectName(nom);
    controle->setGeometry(place);
    controle->setText(texte);
    controle->setTextFormat(Qt::PlainText);
    Colorer(controle, QPalette::WindowText, couleur);
    return controle;
}

// A text box without a visible frame, skipped by the Tab key; it takes the focus when clicked.
QLineEdit* ZoneTexte(QWidget* parent, const QString& nom, const QRect& place, const QColor& fond)
{
    auto* zone = new QLineEdit(parent);
    zone->setObjectName(nom);
    zone->setGeometry(place);
    zone->setFrame(false);
    zone->setFocusPolicy(Qt::ClickFocus);
    zone->setAttribute(Qt::WA_NoMousePropagation);
    zone->setAcceptDrops(false);  // a file dropped on it is the window's
    Colorer(zone, QPalette::Base, fond);
    Colorer(zone, QPalette::Text, Qt::white);
    return zone;
}

// Shows `texte` from its beginning: Qt leaves the cursor after a text it is given, which scrolls a text too
// long for its box to its end ("3 canaux" would read "anaux" in the channel box).
void AfficherDebut(QLineEdit* zone, const QString& texte)
{
    zone->setText(texte);
    zone->setCursorPosition(0);
}

QString TexteCanaux(int nbCanaux)
{
    switch (nbCanaux) {
    case 0: return QString();
    case 1: return QStringLiteral("Mono");
    case 2: return QStringLiteral("Stereo");
    default: return QString::number(nbCanaux) + QStringLiteral(" canaux");
    }
}

}  // namespace

FrmConvers::FrmConvers(Contexte& ctx, Lecteur& lecteur, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), m_ctx(ctx), m_lecteur(lecteur)
{
    InitialiserImages();
    setObjectName(QStringLiteral("FrmConvers"));
    setWindowTitle(QStringLiteral("Conversion"));
    setWindowIcon(QIcon(QStringLiteral(":/icone.png")));
    setFixedSize(632, 261);
    move(178, 209);
    // Outside the skin's outline the window is transparent where the compositor honours it (Wayland has
    // no other way to show what lies behind); the outline also shapes it where the platform can (X11).
    setAttribute(Qt::WA_TranslucentBackground);
    Colorer(this, QPalette::Window, CouleurPanneau);
    setAcceptDrops(true);
    QFont police(QStringLiteral("Arial"));
    police.setPointSizeF(8.25);
    setFont(police);
    Construire_Controles();
    Form_Load();
}

// Every control, laid on the skin from back to front; the child windows (boxes, bar, player buttons)
// come last, since they always stand in front of the labels and pictures.
void FrmConvers::Construire_Controles()
{
    m_picture1 = new ControleImage(this);
    m_picture1->setObjectName(QStringLiteral("Picture1"));
    m_picture1->setFocusPolicy(Qt::ClickFocus);  // it holds the focus at start, but shows none: no Tab stop
    connect(m_picture1, &ControleImage::appuye, this, &FrmConvers::Picture1_MouseDown);
    connect(m_picture1, &ControleImage::deplace, this, &FrmConvers::Picture1_MouseMove);
    connect(m_picture1, &ControleImage::relache, this, [this] { m_suivre = false; });
    QWidget* peau = m_picture1;

    // The open button's pressed look stands behind the title band until a press brings it to the front.
    m_imgBtn[2] = Image(peau, Indice("ImgBtn", 2), {528, 32, 94, 45}, QStringLiteral(":/ouvrir_appuye.png"),
                        QStringLiteral("Ouvrir la fenêtre de saisie"));
    Image(peau, Indice("Imagetitre", 1), {8, 24, 617, 63}, QStringLiteral(":/bande_titre.png"));
    m_imgBtn[3] = Image(peau, Indice("ImgBtn", 3), {528, 32, 94, 45}, QStringLiteral(":/ouvrir.png"),
                        QStringLiteral("Ouvrir un fichier"));
    Etiquette(peau, Indice("Label3", 1), {72, 44, 38, 14}, QStringLiteral("Fichier :"), CouleurLegende);
    Image(peau, QStringLiteral("Image1"), {120, 40, 396, 26}, QStringLiteral(":/cadre_fichier.png"));
    for (const Legende& l : Legendes) {
        QLabel* legende =
            Etiquette(peau, Indice("Label3", l.index), l.place, QString::fromUtf8(l.texte), CouleurLegende);
        QFont police = legende->font();
        police.setItalic(l.index == 0);  // the window's title
        legende->setFont(police);
    }
    m_lblPrc = Etiquette(peau, QStringLiteral("LblPrc"), {72, 176, 33, 17}, QString(), Qt::white);
    m_lblRest = Etiquette(peau, QStringLiteral("LblRest"), {72, 192, 33, 17}, QString(), Qt::white);
    m_imgBtn[0] = Image(peau, Indice("ImgBtn", 0), {464, 200, 160, 48}, QStringLiteral(":/convertir.png"));
    m_imgBtn[1] = Image(peau, Indice("ImgBtn", 1), {464, 200, 160, 48}, QStringLiteral(":/convertir_appuye.png"));
    m_imgBtn[1]->hide();
    for (int i = 0; i < int(m_imgBtn.size()); ++i) {
        connect(m_imgBtn[i], &ControleImage::appuye, this, [this, i] { ImgBtn_MouseDown(i); });
        connect(m_imgBtn[i], &ControleImage::relache, this, [this, i] { ImgBtn_MouseUp(i); });
    }
    ControleImage* fermer = Etiquette(peau, Indice("lbl_fermer", 0), {600, 0, 33, 29}, QString(), Qt::white);
    fermer->setCursor(QCursor(
        QPixmap::fromImage(ImagePourEchelle(QStringLiteral(":/main.png"), devicePixelRatioF())), 5, 0));
    connect(fermer, &ControleImage::clique, this, &FrmConvers::lbl_fermer_Click);

    m_progressBar1 = new BarreProgression(peau);
    m_progressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    m_progressBar1->setGeometry(8, 87, 619, 4);
    m_progressBar1->hide();
    for (int i = 0; i < int(m_text.size()); ++i) {
        // Clear over the panel: only the text shows, and the boxes' lower edge, which overlaps the labels
        // below (Text5 over LblPrc), does not cut their text.
        m_text[i] = ZoneTexte(peau, QStringLiteral("Text%1").arg(i + 1), PlacesValeurs[i], Qt::transparent);
        // The narrow boxes need their whole width: "Stereo" just fits in the channel box.
        m_text[i]->setTextMargins(-2, 0, -2, 0);
        m_text[i]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    m_txtFichConvert = ZoneTexte(peau, QStringLiteral("TxtFichConvert"), {128, 45, 385, 18}, CouleurFichier);
    AfficherDebut(m_txtFichConvert, TagFichier);
    m_txtFichConvert->installEventFilter(this);

    m_lecture = Image(peau, Indice("ImgMedia", 1), {16, 32, 41, 41}, QStringLiteral(":/lecture.png"),
                      QStringLiteral("Redémarrer la lecture"));
    m_pause = Image(peau, Indice("ImgMedia", 4), {16, 32, 41, 41}, QStringLiteral(":/pause.png"),
                    QStringLiteral("Pause"));
    m_pause->hide();
    for (auto [controle, index] : {std::pair{m_lecture, 1}, std::pair{m_pause, 4}}) {
        controle->setFocusPolicy(Qt::ClickFocus);
        connect(controle, &ControleImage::clique, this, [this, i = index] { ImgMedia_Click(i); });
    }

    m_chkAjout = new QCheckBox(QStringLiteral("Ajouter le fichier au corpus à la fin de la conversion"), peau);
    m_chkAjout->setObjectName(QStringLiteral("ChkAjout"));
    m_chkAjout->setGeometry(24, 216, 281, 13);
    m_chkAjout->setAttribute(Qt::WA_NoMousePropagation);
    m_chkAjout->setAutoFillBackground(true);
    Colorer(m_chkAjout, QPalette::Window, CouleurPanneau);
    Colorer(m_chkAjout, QPalette::WindowText, Qt::white);
    m_chkAjout->hide();

    // The buttons for the keyboard and screen readers, in reading order; the close mark comes last, so
    // that the first Tab never lands on what ends the program.
    m_lecture->DevenirBouton(QStringLiteral("Lecture"), Cercle({20.5, 20.5}, 19.5));
    m_pause->DevenirBouton(QStringLiteral("Pause"), Cercle({20.5, 20.5}, 19.5));
    m_imgBtn[3]->DevenirBouton(QStringLiteral("Ouvrir…"), RimBouton(m_imgBtn[3]->size()));
    m_imgBtn[0]->DevenirBouton(QStringLiteral("Convertir"), RimBouton(m_imgBtn[0]->size()));
    fermer->DevenirBouton(QStringLiteral("Fermer"), Cercle({16.5, 13.5}, 10));
    m_imgBtn[3]->AjouterRaccourci(QKeySequence::Open);
    fermer->AjouterRaccourci(QKeySequence::Quit);
    fermer->AjouterRaccourci(QKeySequence::Close);
    const QWidget* ordre[] = {m_picture1, m_lecture, m_pause, m_imgBtn[3], m_imgBtn[0], fermer};
    for (std::size_t i = 1; i < std::size(ordre); ++i)
        setTabOrder(const_cast<QWidget*>(ordre[i - 1]), const_cast<QWidget*>(ordre[i]));

    // Screen readers name each value by its caption.
    const char* const legendesValeurs[] = {"Format", "Fréquence", "Canaux", "Type", "Durée"};
    for (std::size_t i = 0; i < m_text.size(); ++i)
        m_text[i]->setAccessibleName(QString::fromUtf8(legendesValeurs[i]));
    m_txtFichConvert->setAccessibleName(QStringLiteral("Fichier"));
    m_lblPrc->setAccessibleName(QStringLiteral("Effectué"));
    m_lblRest->setAccessibleName(QStringLiteral("Restant"));
    m_progressBar1->setAccessibleName(QStringLiteral("Progression"));
}

// The skin fills the window, whose outline is cut to the skin's before it is first shown.
void FrmConvers::Form_Load()
{
    const QImage peau(QStringLiteral(":/peau.png"));
    const QRegion region = Creer_RegionImage(peau);
    const QImage peauEcran = ImagePourEchelle(QStringLiteral(":/peau.png"), devicePixelRatioF());
    m_picture1->setPixmap(QPixmap::fromImage(region.isEmpty() ? peauEcran : Detourer_Image(peauEcran, region)));
    m_picture1->setGeometry(0, 0, peau.width(), peau.height());
    if (!region.isEmpty())
        setMask(region);
    m_picture1->setFocus();
}

// The left button drags the window, as a title bar would; the others only take the focus.
void FrmConvers::Picture1_MouseDown(QPoint global, Qt::MouseButton bouton)
{
    m_picture1->setFocus(Qt::MouseFocusReason);
    if (bouton != Qt::LeftButton)
        return;
    if (windowHandle() && windowHandle()->startSystemMove())
        return;
    // Where the platform does not move windows itself, the window follows the mouse until release.
    m_suivre = true;
    m_prise = global - pos();
}

void FrmConvers::Picture1_MouseMove(QPoint global)
{
    if (m_suivre)
        move(global - m_prise);
}

// While the corpus code waits with the event loop running (an import loading its sound), the window's
// actions and its closing are refused: nothing may start or end in the middle of that import.
bool FrmConvers::Occupee() const { return m_ctx.hote.Occupe(); }

void FrmConvers::lbl_fermer_Click()
{
    if (!Occupee())
        close();
}

void FrmConvers::Fermer() { close(); }

// Unloading the window takes the player with it: the sound stops.
void FrmConvers::closeEvent(QCloseEvent* event)
{
    if (Occupee()) {
        event->ignore();
        return;
    }
    m_lecteur.Stop();
    event->accept();
}

// The window asks for the keyboard as it shows: without a window manager, nobody would give it, and its
// keys and shortcuts would go nowhere.
void FrmConvers::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    activateWindow();
}

void FrmConvers::ImgBtn_MouseDown(int index)
{
    switch (index) {
    case 0: m_imgBtn[1]->show(); break;
    case 3:
        m_imgBtn[2]->show();
        m_imgBtn[2]->raise();
        break;
    default: break;
    }
}

void FrmConvers::ImgBtn_MouseUp(int index)
{
    if (Occupee())
        return;
    switch (index) {
    case 0:
        // The normal look comes back at once: the conversion below keeps the event loop waiting.
        m_imgBtn[1]->hide();
        m_picture1->repaint(m_imgBtn[1]->geometry());
        if (!m_fichierChoisi.isEmpty())
            Convertir_Wav8b(m_ctx, m_fichierChoisi, *this);
        break;
    case 3:
        m_imgBtn[2]->hide();
        Choisir_Fichier(m_ctx.dialogues.ShowOpen(QStringLiteral("Choisissez un fichier Son"),
                                                 QStringLiteral("Fichiers WAV|*.Wav"), QStringLiteral("Wav")));
        break;
    default: break;
    }
}

// The file the user chose, in the dialog or by a drop; empty when the dialog was cancelled.
void FrmConvers::Choisir_Fichier(const QString& fichier)
{
    m_fichierChoisi = fichier;
    if (m_fichierChoisi.isEmpty())
        return;
    // A path of this system: its name is what follows the last '/', and a '\' is part of it.
    AfficherDebut(m_txtFichConvert, QFileInfo(m_fichierChoisi).fileName());
    m_lecteur.DefinirUrl(m_fichierChoisi);
    m_lecteur.Stop();
    std::uint64_t tailleDonnees = 0;
    m_ctx.Entete = Lire_EnteteWav(m_ctx, m_lecteur.Url(), &tailleDonnees, OrigineChemin::Systeme);
    Afficher_Entete(tailleDonnees);
}

// The WAV file a drag brings, with the drop accepted as a copy (or a link), never as a move: the source
// must not delete the file it hands over. Anything else is refused, so the drag shows no drop cursor.
QString FrmConvers::Fichier_Depose(QDropEvent* event) const
{
    const QString fichier = Occupee() ? QString() : WavGlisse(event->mimeData());
    const Qt::DropActions actions = event->possibleActions();
    if (fichier.isEmpty() || !(actions & (Qt::CopyAction | Qt::LinkAction))) {
        event->ignore();
        return QString();
    }
    event->setDropAction(actions & Qt::CopyAction ? Qt::CopyAction : Qt::LinkAction);
    event->accept();
    return fichier;
}

void FrmConvers::dragEnterEvent(QDragEnterEvent* event) { Fichier_Depose(event); }

void FrmConvers::dropEvent(QDropEvent* event)
{
    const QString fichier = Fichier_Depose(event);
    if (!fichier.isEmpty())
        Choisir_Fichier(fichier);
}

// The duration from the data's whole size: the record's 32-bit TailleData holds at most 0xFFFFFFFF bytes.
void FrmConvers::Afficher_Entete(std::uint64_t tailleDonnees)
{
    const EnteteWav& e = m_ctx.Entete;
    AfficherDebut(m_text[0], e.FormatAudio == 1 ? QStringLiteral("WAV PCM") : QStringLiteral("WAV ---"));
    AfficherDebut(m_text[1], QString::number(e.Frequence) + QStringLiteral(" Hz"));
    AfficherDebut(m_text[2], TexteCanaux(e.NbCanaux));
    AfficherDebut(m_text[3], QString::number(e.BitsParEch) + QStringLiteral(" bits"));
    const auto taille = static_cast<double>(tailleDonnees);
    AfficherDebut(m_text[4], e.OctetsParSec == 0 ? QString() : Formater_Duree(taille / e.OctetsParSec));
}

void FrmConvers::ImgMedia_Click(int index)
{
    if (Occupee() || m_lecteur.Url().isEmpty())
        return;
    if (index == 1) {
        m_lecteur.Play();
        Afficher_Pause(true);
    } else if (index == 4) {
        m_lecteur.Stop();
        Afficher_Pause(false);
    }
}

// The stop button covers the play button; the one covered is hidden, so that neither the Tab key nor a
// screen reader finds it, and the focus goes from one to the other.
void FrmConvers::Afficher_Pause(bool pause)
{
    ControleImage* montre = pause ? m_pause : m_lecture;
    ControleImage* cache = pause ? m_lecture : m_pause;
    montre->show();
    if (cache->hasFocus())
        montre->setFocus(Qt::OtherFocusReason);
    cache->hide();
}

bool FrmConvers::eventFilter(QObject* objet, QEvent* event)
{
    if (objet == m_txtFichConvert && event->type() == QEvent::FocusIn)
        TxtFichConvert_GotFocus();
    else if (objet == m_txtFichConvert && event->type() == QEvent::FocusOut)
        TxtFichConvert_LostFocus();
    return QWidget::eventFilter(objet, event);
}

void FrmConvers::TxtFichConvert_GotFocus()
{
    if (m_txtFichConvert->text() == TagFichier)
        m_txtFichConvert->clear();
}

void FrmConvers::TxtFichConvert_LostFocus()
{
    if (m_txtFichConvert->text().isEmpty())
        AfficherDebut(m_txtFichConvert, TagFichier);
}

void FrmConvers::DefinirProgressionMax(int max) { m_progressBar1->DefinirMax(max); }

void FrmConvers::DefinirProgressionValeur(int valeur)
{
    if (m_progressBar1->DefinirValeur(valeur))
        ARepeindre(m_progressBar1);
}

void FrmConvers::DefinirProgressionVisible(bool visible)
{
    if (m_progressBar1->isHidden() == !visible)
        return;
    m_progressBar1->setVisible(visible);
    ARepeindre(m_progressBar1);
}

QString FrmConvers::Titre() const { return windowTitle(); }

void FrmConvers::DefinirTitre(const QString& titre) { setWindowTitle(titre); }

void FrmConvers::DefinirPart(const QString& texte)
{
    if (m_lblPrc->text() == texte)
        return;
    m_lblPrc->setText(texte);
    ARepeindre(m_lblPrc);
}

void FrmConvers::DefinirReste(const QString& texte)
{
    if (m_lblRest->text() == texte)
        return;
    m_lblRest->setText(texte);
    ARepeindre(m_lblRest);
}

// The control is also marked for the event loop, which paints it should no repaint come before.
void FrmConvers::ARepeindre(QWidget* controle)
{
    m_aRepeindre += controle->geometry();
    controle->update();
}

// Paints what changed now, without going back to the event loop (no input is handled meanwhile); changes
// that come within PeriodeImageMs of the last repaint wait for the next one.
void FrmConvers::Repeindre()
{
    if (m_aRepeindre.isEmpty() || (m_dernierePeinture.isValid() && m_dernierePeinture.elapsed() < PeriodeImageMs))
        return;
    m_picture1->repaint(m_aRepeindre);
    m_aRepeindre = QRegion();
    m_dernierePeinture.start();
}

bool FrmConvers::AjoutAuCorpusCoche() const { return m_chkAjout->isChecked(); }

}  // namespace pavelin
