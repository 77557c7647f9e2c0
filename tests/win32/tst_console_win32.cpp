// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

// La ligne de commande sous Wine : velquin.com répond lui-même avec les codes de sortie de
// Linux, velquin.exe aussi quand on l'appelle directement, et aucune boîte n'attend un clic
// quand la sortie refuse le texte.

#include "Configuration.h"
#include "forms/Disposition.h"
#include "tests/win32/Pilote.h"
#include "win32/runtime/Identifiants.h"

#include <array>
#include <cstdlib>
#include <doctest/doctest.h>
#include <string>
#include <string_view>

namespace {

using namespace std::chrono_literals;

// Runs the programs named by VELQUIN_COM and VELQUIN_EXE as child processes and compares their
// exit code, standard output and standard error with what is expected. Executer does the work: it
// gives the child inheritable handles from Fichier, waits for it, reads the files back and returns
// a Fin that the cases check. Only the last case leaves a window open behind the child; it needs a
// desktop with no such window at the start and closes the one it caused.
std::wstring Chemin(const char* variable) {
    const char* chemin = std::getenv(variable);
    return chemin ? CheminWindows(chemin) : std::wstring();
}

// Un fichier temporaire où l'enfant écrit, lu après sa fin.
struct Fichier {
    std::wstring Nom;
    HANDLE Poignee = INVALID_HANDLE_VALUE;
    // GetTempFileNameW with 0 creates the file as well as choosing its name, so CREATE_ALWAYS then
    // opens and empties an existing file. The handle must be inheritable, or the child could not
    // write to it as its standard output.
    Fichier() {
        wchar_t dossier[MAX_PATH], nom[MAX_PATH];
        GetTempPathW(MAX_PATH, dossier);
        GetTempFileNameW(dossier, L"vq", 0, nom);
        Nom = nom;
        SECURITY_ATTRIBUTES heritable{sizeof heritable, nullptr, TRUE};
        Poignee = CreateFileW(nom, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                              &heritable, CREATE_ALWAYS, FILE_ATTRIBUTE_TEMPORARY, nullptr);
    }
    ~Fichier() {
        CloseHandle(Poignee);
        DeleteFileW(Nom.c_str());
    }
    // The destructor closes the handle and deletes the file, so a copy would do both twice.
    Fichier(const Fichier&) = delete;
    Fichier& operator=(const Fichier&) = delete;
    // Call it once the child has ended. The child wrote through the same inherited file object,
    // which leaves the position at the end of its text, so it goes back to the start before
    // reading.
    std::string Lire() const {
        std::string texte(std::size_t(GetFileSize(Poignee, nullptr)), '\0');
        DWORD lus = 0;
        SetFilePointer(Poignee, 0, nullptr, FILE_BEGIN);
        ReadFile(Poignee, texte.data(), DWORD(texte.size()), &lus, nullptr);
        texte.resize(lus);
        return texte;
    }
};

struct Fin {
    bool Finie = false;
    DWORD Code = 0;
    std::string Sortie, Erreur;
};

// La ligne lancée dans ce dossier, sa sortie dans un fichier ou dans un tube dont personne ne
// lit plus rien ; attendue 20 s au plus, arrêtée sinon (une boîte qui attend un clic).
Fin Executer(std::wstring ligne, bool sortieRefusee = false, const wchar_t* dossier = nullptr) {
    Fichier sortie, erreur;
    HANDLE lecture = nullptr, ecriture = nullptr;
    SECURITY_ATTRIBUTES heritable{sizeof heritable, nullptr, TRUE};
    // Both ends of the pipe are inheritable. The reading end is closed before the child exists,
    // otherwise the child would inherit it and the pipe would still have a reader, so its writes
    // would not fail.
    if (sortieRefusee) {
        REQUIRE(CreatePipe(&lecture, &ecriture, &heritable, 0));
        CloseHandle(lecture);
    }
    STARTUPINFOW depart{};
    depart.cb = sizeof depart;
    depart.dwFlags = STARTF_USESTDHANDLES;
    depart.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    depart.hStdOutput = sortieRefusee ? ecriture : sortie.Poignee;
    depart.hStdError = erreur.Poignee;
    PROCESS_INFORMATION info{};
    // CreateProcessW may write into the command line buffer, which is why ligne is taken by value.
    // Inheritance is set to TRUE, without which the three standard handles would mean nothing in
    // the child.
    REQUIRE_MESSAGE(CreateProcessW(nullptr, ligne.data(), nullptr, nullptr, TRUE, 0, nullptr,
                                   dossier, &depart, &info),
                    "ne se lance pas : " << Etroit(ligne));
    if (ecriture)
        CloseHandle(ecriture);
    Fin fin;
    // After 20 s the child is killed and Finie stays false. Code then says nothing about the
    // program's own answer, so look at Finie first.
    fin.Finie = WaitForSingleObject(info.hProcess, 20000) == WAIT_OBJECT_0;
    if (!fin.Finie)
        TerminateProcess(info.hProcess, 99);
    GetExitCodeProcess(info.hProcess, &fin.Code);
    CloseHandle(info.hThread);
    CloseHandle(info.hProcess);
    fin.Sortie = sortie.Lire();
    fin.Erreur = erreur.Lire();
    return fin;
}

// The quotes keep a path with blanks in one piece when the command line is split.
std::wstring Cite(const std::wstring& chemin) {
    return L"\"" + chemin + L"\"";
}

// The version is compared up to its line end; the three texts below are only the beginnings of
// what is expected.
const std::string Version = std::string(NomProgramme) + " " + std::string(VersionProgramme) + "\n";
constexpr std::string_view Usage = "Usage : velquin [options]\n";
constexpr std::string_view Inconnue = "velquin : option inconnue « --bogus ».\n";
constexpr std::string_view Refus = "velquin : impossible d'écrire sur la sortie standard.\n";

} // namespace

TEST_CASE("velquin.com et velquin.exe répondent avec les codes de Linux") {
    const std::wstring com = Chemin("VELQUIN_COM"), exe = Chemin("VELQUIN_EXE");
    REQUIRE_MESSAGE(!com.empty(), "VELQUIN_COM manque");
    struct Cas {
        const char* Nom;
        std::wstring Programme;
        const wchar_t* Arguments;
        bool SortieRefusee;
        DWORD Code;
        std::string_view Sortie; // son début
        std::string_view Erreur; // son début
    };
    // clang-format off
    const std::array cas{
        Cas{"velquin.com --version",          com, L"--version", false, 0, Version, ""},
        Cas{"velquin.com -v",                 com, L"-v",        false, 0, Version, ""},
        Cas{"velquin.com --help",             com, L"--help",    false, 0, Usage,   ""},
        Cas{"velquin.com /?",                 com, L"/?",        false, 0, Usage,   ""},
        Cas{"velquin.com --bogus",            com, L"--bogus",   false, 2, "",      Inconnue},
        Cas{"velquin.com en trop",            com, L"x",         false, 2, "",      "velquin : argument en trop « x »"},
        Cas{"velquin.com -v, sortie refusée", com, L"-v",        true,  1, "",      Refus},
        Cas{"velquin.exe --version",          exe, L"--version", false, 0, Version, ""},
        Cas{"velquin.exe /?",                 exe, L"/?",        false, 0, Usage,   ""},
        Cas{"velquin.exe --bogus",            exe, L"--bogus",   false, 2, "",      Inconnue},
        Cas{"velquin.exe -v, sortie refusée", exe, L"-v",        true,  1, "",      Refus},
        Cas{"velquin.exe -h, sortie refusée", exe, L"-h",        true,  1, "",      Refus},
    };
    // clang-format on
    for (const Cas& c : cas) {
        CAPTURE(c.Nom);
        const Fin fin = Executer(Cite(c.Programme) + L" " + c.Arguments, c.SortieRefusee);
        CAPTURE(fin.Sortie);
        CAPTURE(fin.Erreur);
        REQUIRE_MESSAGE(fin.Finie, "ne finit pas : une boîte attend-elle un clic ?");
        CHECK(fin.Code == c.Code);
        // Any text starts with an empty string, so this alone would let unexpected output through
        // where none is wanted. The two comparisons of empty() below close that gap: for --bogus,
        // a single character on standard output fails the case.
        CHECK(fin.Sortie.starts_with(c.Sortie));
        CHECK(fin.Erreur.starts_with(c.Erreur));
        CHECK(fin.Sortie.empty() == c.Sortie.empty());
        CHECK(fin.Erreur.empty() == c.Erreur.empty());
    }
}

TEST_CASE("l'aide de la console : la même des deux côtés, en 79 colonnes, rien de Linux") {
    const Fin com = Executer(Cite(Chemin("VELQUIN_COM")) + L" --help");
    const Fin exe = Executer(Cite(Chemin("VELQUIN_EXE")) + L" --help");
    CHECK(com.Sortie == exe.Sortie);
    // Widened before measuring, because an accented letter takes two bytes in UTF-8 but one column
    // on screen.
    const std::wstring aide = Large(com.Sortie);
    CAPTURE(com.Sortie);
    for (std::string_view absent : {"affichage", "-platform", "Qt", "xcb"})
        CHECK_MESSAGE(com.Sortie.find(absent) == std::string::npos, "l'aide parle de " << absent);
    std::size_t debut = 0;
    // The newline itself is not counted: fin - debut is 79 for a line of 79 characters, which
    // passes, and 80 fails.
    for (std::size_t fin = aide.find(L'\n'); fin != std::wstring::npos;
         debut = fin + 1, fin = aide.find(L'\n', debut))
        CHECK_MESSAGE(fin - debut < 80, Etroit(aide.substr(debut, fin - debut)));
}

TEST_CASE("« velquin --version » dans cmd prend velquin.com et rend son code") {
    std::wstring dossier = Chemin("VELQUIN_COM");
    // Cuts the path at its last backslash, so C:\\a\\velquin.com gives C:\\a. The variable must
    // therefore hold a path with a folder.
    dossier.resize(dossier.find_last_of(L'\\'));
    // cmd looks in the current folder first and tries the extensions in PATHEXT order, where .COM
    // normally comes before .EXE. That is why the child is started in the programs' own folder.
    const Fin version = Executer(L"cmd.exe /c velquin --version", false, dossier.c_str());
    CHECK(version.Code == 0);
    CHECK(version.Sortie == Version);
    const Fin erreur = Executer(L"cmd.exe /c velquin --bogus", false, dossier.c_str());
    CHECK(erreur.Code == 2);
    CHECK(erreur.Erreur.starts_with(Inconnue));
}

TEST_CASE("velquin.com sans option lance velquin.exe et rend la main aussitôt") {
    // FindWindowW searches the whole desktop, so a window already there would be mistaken below
    // for the one started here.
    REQUIRE_MESSAGE(FindWindowW(ClasseForm1, nullptr) == nullptr,
                    "une fenêtre Velquin est déjà là");
    // Executer waits for velquin.com alone. Had it stayed until the window closed, the 20 s would
    // run out and Finie would be false.
    const Fin fin = Executer(Cite(Chemin("VELQUIN_COM")));
    CHECK(fin.Finie);
    CHECK(fin.Code == 0);
    HWND form1 = nullptr;
    CHECK_MESSAGE(Attendre([&] { return (form1 = FindWindowW(ClasseForm1, nullptr)) != nullptr; }),
                  "velquin.exe ne s'ouvre pas");
    if (form1) {
        // Closed by a message, then waited for, so that a later run does not find the window still
        // there.
        PostMessageW(form1, WM_CLOSE, 0, 0);
        CHECK(Attendre([] { return FindWindowW(ClasseForm1, nullptr) == nullptr; }));
    }
}
