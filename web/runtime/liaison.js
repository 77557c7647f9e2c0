// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Relie les événements de la page aux gestionnaires de l'aile (web/forms), sous leurs noms,
// une fois main passé : la fenêtre est dessinée, le focus donné.

// Chaque fenêtre tient dans la largeur de la vue, réduite d'un bloc, sa disposition intacte.
function VelquinAjuster() {
  var bureau = document.getElementById('bureau');
  var style = getComputedStyle(bureau);
  var place = bureau.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight);
  bureau.querySelectorAll('.fenetre').forEach(function (f) {
    var largeur = f.offsetWidth, hauteur = f.offsetHeight;
    var echelle = Math.min(1, place / largeur);
    f.style.transform = echelle < 1 ? 'scale(' + echelle + ')' : '';
    f.style.marginRight = echelle < 1 ? (largeur * (echelle - 1)) + 'px' : '';
    f.style.marginBottom = echelle < 1 ? (hauteur * (echelle - 1)) + 'px' : '';
  });
}

function VelquinRelier() {
  function $(id) { return document.getElementById(id); }

  function entree(id, gestionnaire) {
    var e = $(id);
    e.addEventListener('input', function () { Module[gestionnaire](e.value); });
  }
  entree('Form1_Pret', 'Pret_Change');
  entree('Form1_Montant', 'Montant_Change');
  entree('Form1_Duree', 'Duree_Change');
  $('Form1_Command1').addEventListener('click', function () { Module.Command1_Click(); });
  $('Form1_Command2').addEventListener('click', function () { Module.Command2_Click(); });

  // La liste des unités : un choix dans la liste est Multi_Click, une frappe Multi_Change.
  (function (id) {
    var champ = $(id + '_Champ'), ouvrir = $(id + '_Ouvrir'), liste = $(id + '_Elements');
    var options = liste.children, actif = -1;
    function rang(texte) {
      for (var i = 0; i < options.length; ++i) if (options[i].textContent === texte) return i;
      return -1;
    }
    function marquer() {
      for (var i = 0; i < options.length; ++i) {
        options[i].setAttribute('aria-selected', i === actif ? 'true' : 'false');
        options[i].classList.toggle('actif', i === actif);
      }
      if (actif >= 0) champ.setAttribute('aria-activedescendant', options[actif].id);
      else champ.removeAttribute('aria-activedescendant');
    }
    function montrer(visible) {
      liste.hidden = !visible;
      champ.setAttribute('aria-expanded', visible ? 'true' : 'false');
      actif = visible ? rang(champ.value) : -1;
      marquer();
    }
    function choisir(i) {
      montrer(false);
      Module.Multi_Click(options[i].textContent);
    }
    champ.addEventListener('input', function () { Module.Multi_Change(champ.value); });
    champ.addEventListener('blur', function () { montrer(false); });
    ouvrir.addEventListener('mousedown', function (e) {
      e.preventDefault();
      champ.focus();
      montrer(liste.hidden);
    });
    liste.addEventListener('mousedown', function (e) {
      e.preventDefault();
      var li = e.target.closest('li');
      if (li) choisir(Array.prototype.indexOf.call(options, li));
    });
    champ.addEventListener('keydown', function (e) {
      var ouverte = !liste.hidden;
      if (e.key === 'ArrowDown' && e.altKey) {
        e.preventDefault();
        montrer(!ouverte);
      } else if (e.key === 'ArrowDown' || e.key === 'ArrowUp') {
        // Comme une liste de bureau : fermée, une flèche choisit l'élément voisin.
        e.preventDefault();
        var i = (ouverte ? actif : rang(champ.value)) + (e.key === 'ArrowDown' ? 1 : -1);
        if (i < 0 || i >= options.length) return;
        if (ouverte) { actif = i; marquer(); } else choisir(i);
      } else if (ouverte && e.key === 'Enter') {
        e.preventDefault();
        if (actif >= 0) choisir(actif); else montrer(false);
      } else if (ouverte && e.key === 'Escape') {
        e.preventDefault();
        e.stopPropagation();
        montrer(false);
      }
    });
  })('Form1_Multi');

  // A Propos naît et meurt à la demande : ses événements passent par le document.
  document.addEventListener('click', function (e) {
    if (e.target.id === 'About_CommandOK') Module.CommandOK_Click();
  });
  document.addEventListener('keydown', function (e) {
    if (e.key === 'Escape' && e.target.closest && e.target.closest('#About')) {
      e.preventDefault();
      Module.FermerAPropos();
    }
  });
  matchMedia('(prefers-color-scheme: dark)').addEventListener('change', function () {
    Module.ChangerTheme();
  });
  addEventListener('resize', VelquinAjuster);
  VelquinAjuster();
  document.body.dataset.pret = '1';
  performance.mark('velquin-pret');
}

// Compilé d'un coup, le programme a déjà tourné quand ce fichier arrive ; sinon, après lui.
if (Module.calledRun) VelquinRelier(); else addOnPostRun(VelquinRelier);
