// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/runtime/Plateforme.h"
#include "runtime/LigneCommande.h"

#include <QTemporaryDir>
#include <QTest>
#include <cstddef>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

// Checks how the program picks a display platform and finds its session bus, using Unix sockets
// that the test opens itself, so no X server, compositor or bus daemon is needed. initTestCase
// opens the sockets first and finds one X display number that answers and one that does not;
// cleanupTestCase releases them last. The rows of busDeSession and choisir hold placeholders,
// because paths, process number and display numbers are known only at run time. The matching slot
// swaps in the real values, builds the input and compares one result. The declaration lets
// Plateforme travel through QVariant, which addColumn and QFETCH rely on.
Q_DECLARE_METATYPE(Plateforme)

namespace {

// Une prise Unix qui écoute, comme celle d'un serveur X ou d'un compositeur Wayland.
int Ecouter(const std::string& chemin, bool abstraite) {
    // Zeroing the structure also supplies the leading zero byte of an abstract name and the zero
    // that ends a path.
    sockaddr_un adresse{};
    adresse.sun_family = AF_UNIX;
    // Linux treats a name as abstract when sun_path[0] is zero, so the text then starts one byte
    // further on. Such a socket leaves no file behind.
    const std::size_t debut = abstraite ? 1 : 0;
    std::memcpy(adresse.sun_path + debut, chemin.data(), chemin.size());
    const int prise = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // The length must be exact, because every byte it covers belongs to an abstract name, trailing
    // zeros included. For "/tmp/.X11-unix/X4700", 20 bytes, it is 2 + 1 + 20 = 23; passing sizeof
    // adresse would bind another name, which clients would not find.
    const auto taille = socklen_t(offsetof(sockaddr_un, sun_path) + debut + chemin.size());
    // After listen() the kernel completes connections by itself, up to the queue's limit. A socket
    // that nobody accepts from therefore still looks alive to connect().
    if (prise < 0 || ::bind(prise, reinterpret_cast<const sockaddr*>(&adresse), taille) != 0 ||
        ::listen(prise, 4) != 0) {
        if (prise >= 0)
            ::close(prise);
        // Callers test for a negative value; no descriptor stays open on this path.
        return -1;
    }
    return prise;
}

} // namespace

class TestPlateforme : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void choisir_data();
    void choisir();
    void busDeSession_data();
    void busDeSession();
    void adresseDuBus_data();
    void adresseDuBus();

private:
    QTemporaryDir dossier_;
    // -1 means not opened. initTestCase relies on it to know whether it still has to find a live
    // screen.
    int ecranX_ = -1, wayland_ = -1;
    QString vivant_, mort_; // les écrans X « :N » qui répondent et ne répondent pas
    // Trois bus : muet (personne n'accepte, la connexion aboutit quand même), muet abstrait, et
    // un qui répond à toute demande comme dbus-daemon, depuis son fil.
    int busMuet_ = -1, busAbstrait_ = -1, busVivant_ = -1;
    // Has to be joined before the object is destroyed, since destroying a joinable std::thread
    // ends the process.
    std::thread repondeur_;
};

void TestPlateforme::initTestCase() {
    QVERIFY(dossier_.isValid());
    wayland_ = Ecouter(dossier_.filePath(QStringLiteral("wayland-essai")).toStdString(), false);
    QVERIFY(wayland_ >= 0);
    // Un écran X abstrait libre, pris par l'essai ; le suivant libre sert d'écran mort.
    for (int n = 4700; n < 4800 && (ecranX_ < 0 || mort_.isEmpty()); ++n) {
        const std::string chemin = "/tmp/.X11-unix/X" + std::to_string(n);
        // A number already served by a real X server is of no use for either role.
        if (EcranXJoignable(":" + std::to_string(n)))
            continue;
        if (ecranX_ < 0) {
            // If the bind fails, ecranX_ stays negative and the next number is tried for the same
            // role.
            ecranX_ = Ecouter(chemin, true);
            if (ecranX_ >= 0)
                vivant_ = QStringLiteral(":%1").arg(n);
        } else {
            // Reached only once the live screen exists, so the two numbers differ. Nothing is
            // bound here: the number merely failed to answer just above.
            mort_ = QStringLiteral(":%1").arg(n);
        }
    }
    QVERIFY2(ecranX_ >= 0 && !mort_.isEmpty(), "aucun numéro d'écran X libre");

    busMuet_ = Ecouter(dossier_.filePath(QStringLiteral("bus-muet")).toStdString(), false);
    // Abstract names are not confined to the temporary directory, so the process number keeps two
    // simultaneous runs apart.
    busAbstrait_ = Ecouter("velquin-essai-bus-" + std::to_string(::getpid()), true);
    busVivant_ = Ecouter(dossier_.filePath(QStringLiteral("bus-vivant")).toStdString(), false);
    QVERIFY(busMuet_ >= 0 && busAbstrait_ >= 0 && busVivant_ >= 0);
    // The descriptor is captured by value, so the thread touches no member. It serves one client
    // at a time and ends when accept() fails, which cleanupTestCase brings about.
    repondeur_ = std::thread([ecoute = busVivant_] {
        for (int client; (client = ::accept(ecoute, nullptr, nullptr)) >= 0; ::close(client)) {
            char lu[64];
            static constexpr char reponse[] = "REJECTED EXTERNAL\r\n";
            // Any bytes received earn the same refusal, which is enough to show that someone is
            // there. The - 1 leaves out the final zero of the literal, and (void)! discards a
            // result that the C library may mark as one to check.
            if (::read(client, lu, sizeof lu) > 0)
                (void)!::write(client, reponse, sizeof reponse - 1);
        }
    });
}

void TestPlateforme::cleanupTestCase() {
    ::close(ecranX_);
    ::close(wayland_);
    ::close(busMuet_);
    ::close(busAbstrait_);
    // accept() rend la main quand la prise est coupée.
    ::shutdown(busVivant_, SHUT_RDWR);
    // The thread is not joinable if initTestCase stopped before starting it, and join() would then
    // throw. Joining comes before close() so that the descriptor number cannot be reused while the
    // thread still calls accept() on it.
    if (repondeur_.joinable())
        repondeur_.join();
    ::close(busVivant_);
}

void TestPlateforme::busDeSession_data() {
    QTest::addColumn<QString>("adresse"); // DOSSIER et PID remplacés
    // True only when a connection succeeds and no answer follows. An address that cannot be
    // reached or is not probed counts as false.
    QTest::addColumn<bool>("muet");
    // clang-format off
    QTest::newRow("muet, par chemin")           << "unix:path=DOSSIER/bus-muet"                          << true;
    QTest::newRow("muet, abstrait")             << "unix:abstract=velquin-essai-bus-PID"                 << true;
    // The keys after the path must not end up in the path.
    QTest::newRow("muet, avec guid")            << "unix:path=DOSSIER/bus-muet,guid=0123456789abcdef"    << true;
    // %2d is the escaped hyphen, so this names the same socket as the first row.
    QTest::newRow("muet, chemin échappé")       << "unix:path=DOSSIER/bus%2dmuet"                        << true;
    QTest::newRow("qui répond")                 << "unix:path=DOSSIER/bus-vivant"                        << false;
    QTest::newRow("sans prise")                 << "unix:path=DOSSIER/nulle-part"                        << false;
    // An entry that refuses the connection does not settle the answer; the next one is tried.
    QTest::newRow("sans prise, puis muet")      << "unix:path=DOSSIER/nulle-part;unix:path=DOSSIER/bus-muet" << true;
    // The first entry that connects decides, so the mute one behind it has no effect.
    QTest::newRow("qui répond, puis muet")      << "unix:path=DOSSIER/bus-vivant;unix:path=DOSSIER/bus-muet" << false;
    QTest::newRow("tcp : non sondé")            << "tcp:host=127.0.0.1,port=9"                           << false;
    QTest::newRow("tmpdir : pas une adresse de client") << "unix:tmpdir=DOSSIER"                         << false;
    QTest::newRow("vide")                       << ""                                                    << false;
    QTest::newRow("illisible")                  << "n'importe quoi"                                      << false;
    // clang-format on
}

void TestPlateforme::busDeSession() {
    QFETCH(QString, adresse);
    QFETCH(bool, muet);
    // replace() changes the string in place; rows without a placeholder go through as they are.
    adresse.replace(QStringLiteral("DOSSIER"), dossier_.path())
        .replace(QStringLiteral("PID"), QString::number(::getpid()));
    QCOMPARE(BusDeSessionMuet(adresse.toStdString(), 200), muet);
}

// Sans DBUS_SESSION_BUS_ADDRESS, libdbus prend la prise « bus » de XDG_RUNTIME_DIR.
void TestPlateforme::adresseDuBus_data() {
    // Tells a variable set to nothing from an unset one: with bus empty in both cases, true gives
    // an empty address while false falls back on the directory.
    QTest::addColumn<bool>("avecBus");
    QTest::addColumn<QString>("bus");
    QTest::addColumn<QString>("dossier");
    QTest::addColumn<QString>("attendue");
    // clang-format off
    QTest::newRow("DBUS_SESSION_BUS_ADDRESS")        << true  << "unix:path=/a/b" << "/run/user/1" << "unix:path=/a/b";
    QTest::newRow("DBUS_SESSION_BUS_ADDRESS vide")   << true  << ""               << "/run/user/1" << "";
    QTest::newRow("celle de XDG_RUNTIME_DIR")        << false << ""               << "/run/user/1" << "unix:path=/run/user/1/bus";
    // Comma, semicolon and percent have a meaning in a D-Bus address, so they become %2c, %3b and
    // %25, while the slashes stay.
    QTest::newRow("XDG_RUNTIME_DIR échappé")         << false << ""               << "/t/a,b;c%d"  << "unix:path=/t/a%2cb%3bc%25d/bus";
    QTest::newRow("ni l'un ni l'autre")              << false << ""               << ""            << "";
    // clang-format on
}

void TestPlateforme::adresseDuBus() {
    QFETCH(bool, avecBus);
    QFETCH(QString, bus);
    QFETCH(QString, dossier);
    QFETCH(QString, attendue);
    Environnement environnement;
    environnement.Dossier = dossier.toStdString();
    environnement.BusDeSession = bus.toStdString();
    environnement.AvecBus = avecBus;
    QCOMPARE(QString::fromStdString(AdresseBusDeSession(environnement)), attendue);
}

void TestPlateforme::choisir_data() {
    QTest::addColumn<bool>("plateformeEnOption");
    QTest::addColumn<QString>("qtQpaPlatform");
    QTest::addColumn<QString>("display"); // « vivant » et « mort » : les écrans X de l'essai
    QTest::addColumn<QString>("optionDisplay");
    QTest::addColumn<QString>("waylandDisplay");
    QTest::addColumn<bool>("avecDossier");
    QTest::addColumn<Plateforme>("attendu");
    using A = Plateforme;
    // clang-format off
    QTest::newRow("rien")                           << false << ""          << ""       << ""       << ""              << true  << A::Aucune;
    QTest::newRow("X11 qui répond")                 << false << ""          << "vivant" << ""       << ""              << true  << A::Laisser;
    // ecran() turns this into "unix:4700" if 4700 is the live number.
    QTest::newRow("X11 « unix: » qui répond")       << false << ""          << "unix-vivant" << ""  << ""              << true  << A::Laisser;
    QTest::newRow("X11 avec numéro d'écran")        << false << ""          << "vivant.0" << ""     << ""              << true  << A::Laisser;
    QTest::newRow("X11 mort")                       << false << ""          << "mort"   << ""       << ""              << true  << A::Aucune;
    QTest::newRow("DISPLAY illisible")              << false << ""          << "rien"   << ""       << ""              << true  << A::Aucune;
    // Only local screens are probed; a remote one is left to Qt even though nothing here answers
    // for it.
    QTest::newRow("X11 distant, non sondé")         << false << ""          << "hote.exemple:0" << "" << ""            << true  << A::Laisser;
    QTest::newRow("-display l'emporte, vivant")     << false << ""          << "mort"   << "vivant" << ""              << true  << A::Laisser;
    QTest::newRow("-display l'emporte, mort")       << false << ""          << "vivant" << "mort"   << ""              << true  << A::Aucune;
    QTest::newRow("Wayland seul")                   << false << ""          << ""       << ""       << "wayland-essai" << true  << A::Wayland;
    QTest::newRow("Wayland seul, X11 mort")         << false << ""          << "mort"   << ""       << "wayland-essai" << true  << A::Wayland;
    // An absolute path needs no XDG_RUNTIME_DIR, unlike the bare name two rows below.
    QTest::newRow("Wayland par chemin absolu")      << false << ""          << ""       << ""       << "absolu"        << false << A::Wayland;
    QTest::newRow("Wayland sans prise")             << false << ""          << ""       << ""       << "nulle-part"    << true  << A::Aucune;
    QTest::newRow("Wayland sans XDG_RUNTIME_DIR")   << false << ""          << ""       << ""       << "wayland-essai" << false << A::Aucune;
    QTest::newRow("les deux : Qt choisit")          << false << ""          << "vivant" << ""       << "wayland-essai" << true  << A::Laisser;
    QTest::newRow("QT_QPA_PLATFORM : Qt choisit")   << false << "offscreen" << ""       << ""       << ""              << true  << A::Laisser;
    // An explicit choice wins over a dead screen, which would otherwise give Aucune.
    QTest::newRow("-platform : Qt choisit")         << true  << ""          << "mort"   << ""       << ""              << true  << A::Laisser;
    // clang-format on
}

void TestPlateforme::choisir() {
    QFETCH(bool, plateformeEnOption);
    QFETCH(QString, qtQpaPlatform);
    QFETCH(QString, display);
    QFETCH(QString, optionDisplay);
    QFETCH(QString, waylandDisplay);
    QFETCH(bool, avecDossier);
    QFETCH(Plateforme, attendu);

    // The numbers already begin with a colon, so "unix-vivant" first becomes "unix-:4700" and the
    // second step removes the hyphen. "vivant.0" simply gives ":4700.0".
    auto ecran = [this](QString nom) {
        nom.replace(QStringLiteral("vivant"), vivant_).replace(QStringLiteral("mort"), mort_);
        return nom.replace(QStringLiteral("unix-:"), QStringLiteral("unix:")).toStdString();
    };
    if (waylandDisplay == QStringLiteral("absolu"))
        waylandDisplay = dossier_.filePath(QStringLiteral("wayland-essai"));

    LigneCommande commande;
    if (plateformeEnOption)
        commande.Transmises.push_back({"platform", "xcb"});
    if (!optionDisplay.isEmpty())
        commande.Transmises.push_back({"display", ecran(optionDisplay)});
    // The fields are filled by position, so this list has to follow their order in Environnement.
    const Environnement environnement{qtQpaPlatform.toStdString(),
                                      ecran(display),
                                      waylandDisplay.toStdString(),
                                      avecDossier ? dossier_.path().toStdString() : "",
                                      false,
                                      {},
                                      false};
    QCOMPARE(ChoisirPlateforme(commande, environnement), attendu);
}

// No application object is created, so the test itself runs without a display.
QTEST_APPLESS_MAIN(TestPlateforme)
#include "tst_plateforme.moc"
