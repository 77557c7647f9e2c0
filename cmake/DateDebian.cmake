# SPDX-FileCopyrightText: 2026 L'équipe Velquin
#
# SPDX-License-Identifier: GPL-3.0-or-later

# velquin_date_debian(AAAA-MM-JJ sortie) : la date à minuit UTC dans la forme du journal
# Debian (RFC 5322), « Sat, 21 Oct 2006 00:00:00 +0000 ». Calculée, pas lue à l'horloge :
# le paquet reste reproductible.
function(velquin_date_debian date sortie)
  if(NOT date MATCHES "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$")
    message(FATAL_ERROR "Date « ${date} » : AAAA-MM-JJ attendu")
  endif()
  set(annee ${CMAKE_MATCH_1})
  set(jour_ecrit ${CMAKE_MATCH_3})
  # Sans le zéro de tête, que math() ne lit pas comme on l'attend.
  string(REGEX REPLACE "^0" "" mois "${CMAKE_MATCH_2}")
  string(REGEX REPLACE "^0" "" jour "${jour_ecrit}")
  # Jours depuis le 1er janvier 1970, l'année commençant en mars (algorithme de H. Hinnant).
  if(mois LESS_EQUAL 2)
    math(EXPR annee_mars "${annee} - 1")
    math(EXPR mois_mars "${mois} + 9")
  else()
    set(annee_mars ${annee})
    math(EXPR mois_mars "${mois} - 3")
  endif()
  math(EXPR ere "${annee_mars} / 400")
  math(EXPR dans_ere "${annee_mars} - ${ere} * 400")
  math(EXPR dans_annee "(153 * ${mois_mars} + 2) / 5 + ${jour} - 1")
  math(EXPR jours "${ere} * 146097 + ${dans_ere} * 365 + ${dans_ere} / 4 - ${dans_ere} / 100 + ${dans_annee} - 719468")
  # Le 1er janvier 1970 était un jeudi.
  math(EXPR rang_jour "(${jours} + 4) % 7")
  set(noms_jour Sun Mon Tue Wed Thu Fri Sat)
  list(GET noms_jour ${rang_jour} nom_jour)
  set(noms_mois Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  math(EXPR rang_mois "${mois} - 1")
  list(GET noms_mois ${rang_mois} nom_mois)
  set(${sortie} "${nom_jour}, ${jour_ecrit} ${nom_mois} ${annee} 00:00:00 +0000" PARENT_SCOPE)
endfunction()
