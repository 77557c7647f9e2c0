; SPDX-FileCopyrightText: 2026 L'équipe Velquin
;
; SPDX-License-Identifier: GPL-3.0-or-later

; Windows 10 au moins, comme le dit le manifeste de velquin.exe : plus ancien, Windows refuse de
; le charger (trois fonctions des densités par écran, importées au chargement). L'installeur le
; dit en français avant toute page et s'arrête sans rien poser, code de sortie 1, en silence
; aussi (/S).
!include "WinVer.nsh"
!include "LogicLib.nsh"

!macro VELQUIN_VERSION_MINIMALE
  ${IfNot} ${AtLeastWin10}
    MessageBox MB_OK|MB_ICONSTOP "Velquin demande Windows 10 ou plus récent : il ne peut pas être installé sur ce système." /SD IDOK
    SetErrorLevel 1
    Quit
  ${EndIf}
!macroend
