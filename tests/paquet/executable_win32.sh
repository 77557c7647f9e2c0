#!/bin/sh

# SPDX-FileCopyrightText: 2026 L'équipe Velquin
#
# SPDX-License-Identifier: GPL-3.0-or-later

# executable_win32.sh VELQUIN.EXE OBJDUMP
# velquin.exe tel que Windows le chargera : programme graphique, ASLR (haute entropie comprise)
# et DEP, aucune DLL hors de celles que Windows fournit, le manifeste et la fiche de version. Et
# ce qui pèserait sur chaque démarrage sous Wine : comctl32 chargée dès le lancement (importée,
# ou par les contrôles communs 6 du manifeste), près de 3 Mo ; des sections que Wine doit lire
# en mémoire plutôt que projeter, faute d'être alignées sur les pages dans le fichier.
set -eu
exe=$1 objdump=$2

echec=0
manque() {
    echo "ÉCHEC : $1"
    echec=1
}

entete=$("$objdump" -p "$exe")
echo "$entete" | grep -q '^Subsystem.*(Windows GUI)' || manque "pas du sous-système graphique"
for drapeau in HIGH_ENTROPY_VA DYNAMIC_BASE NX_COMPAT; do
    echo "$entete" | grep -q "^[[:space:]]*$drapeau\$" || manque "$drapeau absent"
done

# Les DLL du système, et elles seules : ni libstdc++, ni libgcc, ni winpthread, ni libssp.
systeme="ADVAPI32 COMCTL32 GDI32 KERNEL32 MSIMG32 msvcrt OLEACC ole32 OLEAUT32 SHELL32 USER32"
dlls=$(echo "$entete" | sed -n 's/^[[:space:]]*DLL Name: \(.*\)\.dll$/\1/p')
[ -n "$dlls" ] || manque "aucune DLL lue"
for dll in $dlls; do
    case " $systeme " in
    *" $dll "*) ;;
    *) manque "DLL hors du système : $dll.dll" ;;
    esac
done

grep -a -q '<dpiAwareness[^>]*>PerMonitorV2<' "$exe" || manque "manifeste sans PerMonitorV2"
case " $(echo "$dlls" | tr "\n" " ") " in *" COMCTL32 "*) manque "comctl32 importée au chargement" ;; esac
grep -a -q 'Microsoft.Windows.Common-Controls' "$exe" &&
    manque "manifeste aux contrôles communs, qui chargent comctl32 au premier contrôle"
echo "$entete" | grep -q '^FileAlignment[[:space:]]*0*1000$' ||
    manque "sections non alignées sur les pages dans le fichier"
iconv -f UTF-16LE -t UTF-8 -c "$exe" | tr '\0' '\n' | grep -a -q '040C04B0' ||
    manque "pas de fiche de version 040C04B0"

[ "$echec" -eq 0 ] || exit 1
echo "velquin.exe : graphique, ASLR, DEP, DLL du système : $(echo "$dlls" | paste -sd " ")."
