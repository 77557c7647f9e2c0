// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Relie les événements de la page aux gestionnaires de l'aile (web/forms), sous leurs noms,
// une fois main passé : la fenêtre est dessinée, le focus donné.

// Ce que l'aile demande à la page pour disposer ses fenêtres (web/runtime/Controles.cpp) :
// des déclarations, prêtes dès le début du script, où main peut déjà tourner (le fichier seul).

// Le style écrit dans data-style, posé par le CSSOM : permis sous une politique stricte.
function VelquinStyler(racine) {
  racine.querySelectorAll('[data-style]').forEach(function (e) {
    e.style.cssText = e.getAttribute('data-style');
    e.removeAttribute('data-style');
  });
}

// La largeur qu'a la zone cliente d'une fenêtre, en pixels CSS entiers : celle du bureau, moins
// le bord d'un pixel de chaque côté de la fenêtre.
function VelquinPlace() {
  var bureau = document.getElementById('bureau'), style = getComputedStyle(bureau);
  var place = bureau.getBoundingClientRect().width - parseFloat(style.paddingLeft) -
      parseFloat(style.paddingRight) - 2;
  return Math.max(0, Math.floor(place));
}

// La taille du texte de l'élément, en millièmes de celle que la table lui donne : une taille
// minimale du navigateur ou un zoom du texte seul l'agrandit.
function VelquinTexte(element, points) {
  return Math.round(parseFloat(getComputedStyle(element).fontSize) / (points * 96 / 72) * 1000);
}

function VelquinAuDoigt() {
  return matchMedia('(pointer: coarse)').matches;
}

// Vrai si un texte sort de sa boîte de plus d'un pixel (une police plus haute, l'espacement).
// En hauteur, ce sont ses lignes qui comptent : firefox ajoute à scrollHeight ce que la police
// dépasse de l'interligne, et une ligne de 18 pixels n'y tenait plus dans une étiquette de 17.
function VelquinDeborde(client) {
  function lignes(e) {
    var plage = document.createRange(), hauts = {}, n = 0;
    plage.selectNodeContents(e);
    Array.prototype.forEach.call(plage.getClientRects(), function (r) {
      var h = Math.round(r.top);
      if (!hauts[h]) { hauts[h] = true; ++n; }
    });
    return n;
  }
  return Array.prototype.some.call(
    client.querySelectorAll('div.controle:not(.liste), button.controle, a.controle'),
    function (e) {
      if (e.scrollWidth > e.clientWidth + 1) return true;
      if (e.scrollHeight <= e.clientHeight + 1) return false;
      var interligne = parseFloat(getComputedStyle(e).lineHeight);
      return !(interligne > 0) || lignes(e) * interligne > e.clientHeight + 1;
    });
}

// Nommées ici, l'optimiseur d'emscripten les garde : rien d'autre ne les appelle dans ce script.
Object.assign(globalThis, { VelquinStyler: VelquinStyler, VelquinPlace: VelquinPlace,
                            VelquinTexte: VelquinTexte, VelquinAuDoigt: VelquinAuDoigt,
                            VelquinDeborde: VelquinDeborde });

// La forme hébergée se garde hors ligne ; le fichier seul n'a pas de manifeste.
if (document.querySelector('link[rel=manifest]') && 'serviceWorker' in navigator)
  navigator.serviceWorker.register('sw.js', { updateViaCache: 'none' });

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
    // Un doigt sur le champ ouvre la liste ; la souris y place le curseur, comme au bureau.
    var pointeur = '';
    champ.addEventListener('pointerdown', function (e) { pointeur = e.pointerType; });
    champ.addEventListener('click', function () {
      if (pointeur === 'touch' || pointeur === 'pen') montrer(liste.hidden);
      pointeur = '';
    });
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
      if ((e.key === 'ArrowDown' && e.altKey) || (e.key === 'F4' && !e.altKey)) {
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
  // Une autre largeur (l'écran, le zoom, une barre de défilement), une police arrivée, un autre
  // pointeur : les fenêtres se redisposent, une fois par image.
  var attente = 0, largeur = -1;
  function redisposer() {
    if (attente) return;
    attente = requestAnimationFrame(function () {
      attente = 0;
      Module.Redisposer();
    });
  }
  new ResizeObserver(function () {
    var l = VelquinPlace();
    if (l !== largeur) { largeur = l; redisposer(); }
  }).observe(document.getElementById('bureau'));
  // Une sonde de texte, à la taille de son contenu : une police, une taille minimale ou un
  // espacement posés après coup la changent, sans changer la largeur de la page.
  var sonde = document.createElement('div');
  sonde.className = 'sonde';
  sonde.setAttribute('aria-hidden', 'true');
  sonde.textContent = $('Form1_Label2').textContent;
  document.body.appendChild(sonde);
  new ResizeObserver(redisposer).observe(sonde);
  if (document.fonts) document.fonts.addEventListener('loadingdone', redisposer);
  matchMedia('(pointer: coarse)').addEventListener('change', redisposer);
  document.body.dataset.pret = '1';
  performance.mark('velquin-pret');
}

// Compilé d'un coup, le programme a déjà tourné quand ce fichier arrive ; sinon, après lui.
if (Module.calledRun) VelquinRelier(); else addOnPostRun(VelquinRelier);
