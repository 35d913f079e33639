<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Calculator</name>
    <message>
        <source>Calculator</source>
        <translation>Calculatrice</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Digit 7 (7)</source>
        <translation>Chiffre 7 (7)</translation>
    </message>
    <message>
        <source>Digit 8 (8)</source>
        <translation>Chiffre 8 (8)</translation>
    </message>
    <message>
        <source>Digit 9 (9)</source>
        <translation>Chiffre 9 (9)</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Tout effacer</translation>
    </message>
    <message>
        <source>Clear (Esc)</source>
        <translation>Tout effacer (Échap)</translation>
    </message>
    <message>
        <source>Clear entry</source>
        <translation>Effacer la saisie</translation>
    </message>
    <message>
        <source>Clear entry (Delete)</source>
        <translation>Effacer la saisie (Suppr)</translation>
    </message>
    <message>
        <source>Digit 4 (4)</source>
        <translation>Chiffre 4 (4)</translation>
    </message>
    <message>
        <source>Digit 5 (5)</source>
        <translation>Chiffre 5 (5)</translation>
    </message>
    <message>
        <source>Digit 6 (6)</source>
        <translation>Chiffre 6 (6)</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Plus (+)</source>
        <translation>Plus (+)</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>Moins</translation>
    </message>
    <message>
        <source>Minus (-)</source>
        <translation>Moins (-)</translation>
    </message>
    <message>
        <source>Digit 1 (1)</source>
        <translation>Chiffre 1 (1)</translation>
    </message>
    <message>
        <source>Digit 2 (2)</source>
        <translation>Chiffre 2 (2)</translation>
    </message>
    <message>
        <source>Digit 3 (3)</source>
        <translation>Chiffre 3 (3)</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Multiplier</translation>
    </message>
    <message>
        <source>Multiply (*)</source>
        <translation>Multiplier (*)</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Diviser</translation>
    </message>
    <message>
        <source>Divide (/)</source>
        <translation>Diviser (/)</translation>
    </message>
    <message>
        <source>Digit 0 (0)</source>
        <translation>Chiffre 0 (0)</translation>
    </message>
    <message>
        <source>Decimal point</source>
        <translation>Virgule décimale</translation>
    </message>
    <message>
        <source>Decimal point (. or ,)</source>
        <translation>Virgule décimale (. ou ,)</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Égal</translation>
    </message>
    <message>
        <source>Equals (Enter)</source>
        <translation>Égal (Entrée)</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Pourcentage</translation>
    </message>
    <message>
        <source>Percent (%)</source>
        <translation>Pourcentage (%)</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Copy (Ctrl+C), Paste (Ctrl+V), Square (Q), Square Root (@); right-click for these</source>
        <translation>Copier (Ctrl+C), Coller (Ctrl+V), Carré (Q), Racine carrée (@)&#x202f;; clic droit pour tous</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Carré</translation>
    </message>
    <message>
        <source>Square Root</source>
        <translation>Racine carrée</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>This program is for solving math problems.  It is most useful for geometry.  If you notice any bugs with this program or have any suggestions please send E-Mail to %1.</source>
        <extracomment>%1 is the address for bug reports.</extracomment>
        <translation>Ce programme résout des problèmes de mathématiques, surtout de géométrie. Pour signaler une erreur ou faire une suggestion, écrivez à %1.</translation>
    </message>
    <message>
        <source>Mensuratrix</source>
        <translation>Mensuratrix</translation>
    </message>
    <message>
        <source>Pyhagorean Theorem</source>
        <extracomment>Misspelled in English on purpose, part of the program&apos;s character: translate the meaning.</extracomment>
        <translation>Théorème de Pythagore</translation>
    </message>
    <message>
        <source>Opens the Pythagorean Theorem window: the hypotenuse of a right triangle from its two legs.</source>
        <translation>Ouvre la fenêtre Théorème de Pythagore&#x202f;: l&apos;hypoténuse d&apos;un triangle rectangle à partir des deux côtés de l&apos;angle droit.</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculatrice</translation>
    </message>
    <message>
        <source>Opens the calculator.</source>
        <translation>Ouvre la calculatrice.</translation>
    </message>
    <message>
        <source>2-D Figures</source>
        <translation>Figures planes</translation>
    </message>
    <message>
        <source>Opens the Two-Dimensional Figures window: the area and circumference of a circle.</source>
        <translation>Ouvre la fenêtre Figures planes&#x202f;: l&apos;aire et le périmètre d&apos;un cercle.</translation>
    </message>
    <message>
        <source>Conversions</source>
        <translation>Conversions</translation>
    </message>
    <message>
        <source>Opens the Conversions window: temperature, length and number systems.</source>
        <translation>Ouvre la fenêtre Conversions&#x202f;: température, longueur et systèmes de numération.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Shows who made the program.</source>
        <translation>Montre qui a fait le programme.</translation>
    </message>
    <message>
        <source>Distance Formula</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>Opens the Distance window: the distance between two points, in the plane or in space.</source>
        <translation>Ouvre la fenêtre Distance&#x202f;: la distance entre deux points, dans le plan ou dans l&apos;espace.</translation>
    </message>
    <message>
        <source>Midpoint Formulas</source>
        <translation>Milieu</translation>
    </message>
    <message>
        <source>Opens the Midpoint Formulas window: the point halfway between two points.</source>
        <translation>Ouvre la fenêtre Milieu d&apos;un segment&#x202f;: le point situé à mi-chemin entre deux points.</translation>
    </message>
    <message>
        <source>3-D Figures</source>
        <translation>Solides</translation>
    </message>
    <message>
        <source>Opens the Three-Dimensional Figures window: the volume and surface area of a sphere.</source>
        <translation>Ouvre la fenêtre Solides&#x202f;: le volume et l&apos;aire d&apos;une sphère.</translation>
    </message>
    <message>
        <source>Registering Info</source>
        <translation>S&apos;inscrire</translation>
    </message>
    <message>
        <source>Opens the shareware notice.</source>
        <translation>Ouvre l&apos;avis de shareware.</translation>
    </message>
    <message>
        <source>&lt;----Please Read</source>
        <extracomment>An arrow pointing left, at the notice beside the buttons.</extracomment>
        <translation>&lt;----À lire</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Closes every window and ends the program.</source>
        <translation>Ferme toutes les fenêtres et quitte le programme.</translation>
    </message>
</context>
<context>
    <name>Form10</name>
    <message>
        <source>Register Info</source>
        <translation>Inscription</translation>
    </message>
    <message>
        <source>Thank you!</source>
        <translation>Merci&#x202f;!</translation>
    </message>
    <message>
        <source>Sure I&apos;ll register</source>
        <translation>D&apos;accord, je paie</translation>
    </message>
    <message>
        <source>Closes this notice.</source>
        <translation>Ferme cet avis.</translation>
    </message>
    <message>
        <source>No Way</source>
        <translation>Jamais</translation>
    </message>
    <message>
        <source>Opens the author&apos;s answer.</source>
        <translation>Ouvre la réponse de l&apos;auteur.</translation>
    </message>
    <message>
        <source>Corner</source>
        <translation>Coin</translation>
    </message>
    <message>
        <source>If you find this program useful, please send a shareware contribution of $5 to:</source>
        <extracomment>The shareware notice&apos;s joke: the author asks for a contribution of 5 dollars; the postal address follows.</extracomment>
        <translation>Si ce programme vous est utile, envoyez une contribution shareware de 5 $ à&#x202f;:</translation>
    </message>
</context>
<context>
    <name>Form11</name>
    <message>
        <source>Mensuratrix was made with %1 by %2</source>
        <extracomment>%1 is the tool the program was made with, %2 its authors.</extracomment>
        <translation>Mensuratrix a été fait avec %1 par %2</translation>
    </message>
    <message>
        <source>Bugs and Suggestions go to : %1</source>
        <extracomment>%1 is the address for bug reports.</extracomment>
        <translation>Erreurs et suggestions&#x202f;: %1</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Version : beta 5</source>
        <translation>Version&#x202f;: bêta 5</translation>
    </message>
    <message>
        <source>Released : Wednesday , September 11th, 1996</source>
        <translation>Sorti le mercredi 11 septembre 1996</translation>
    </message>
    <message>
        <source>Whatever</source>
        <extracomment>The About window&apos;s close button: a shrug.</extracomment>
        <translation>Bof</translation>
    </message>
    <message>
        <source>Closes this window.</source>
        <translation>Ferme cette fenêtre.</translation>
    </message>
    <message>
        <source>C++ and Qt</source>
        <translation>C++ et Qt</translation>
    </message>
    <message>
        <source>The Mensuratrix authors</source>
        <extracomment>The program&apos;s authors, as they stand for %2 in &quot;Mensuratrix was made with %1 by %2&quot;.</extracomment>
        <translation>les auteurs de Mensuratrix</translation>
    </message>
</context>
<context>
    <name>Form12</name>
    <message>
        <source>THE PASSWORD PLEASE!!!</source>
        <translation>LE MOT DE PASSE SVP&#x202f;!!!</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>Form13</name>
    <message>
        <source>Backdoor</source>
        <translation>Porte dérobée</translation>
    </message>
    <message>
        <source>Welcome Master</source>
        <translation>Bienvenue, maître</translation>
    </message>
    <message>
        <source>If u aren&apos;t Brox then u found the secret backdoor</source>
        <translation>Si t&apos;es pas Brox, t&apos;as trouvé la porte dérobée secrète</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>Form14</name>
    <message>
        <source>U didn&apos;t enter the right Password</source>
        <translation>T&apos;as pas tapé le bon mot de passe</translation>
    </message>
    <message>
        <source>DIE SCUM</source>
        <translation>CRÈVE, RACAILLE</translation>
    </message>
    <message>
        <source>STUPID MORON DON&quot;T EVER DO THAT AGAIN</source>
        <translation>ESPÈCE D&apos;ABRUTI, NE REFAIS JAMAIS ÇA</translation>
    </message>
    <message>
        <source>U SUCK</source>
        <translation>T&apos;ES NUL</translation>
    </message>
    <message>
        <source>DIE DIE DIE</source>
        <translation>CRÈVE CRÈVE CRÈVE</translation>
    </message>
</context>
<context>
    <name>Form15</name>
    <message>
        <source>Lamer</source>
        <extracomment>The title of the window that mocks a user who will not pay for the shareware.</extracomment>
        <translation>Radin</translation>
    </message>
    <message>
        <source>Are u REALLY that CHEAP ?</source>
        <translation>T&apos;es VRAIMENT si RADIN&#x202f;?</translation>
    </message>
    <message>
        <source>Up Yours!</source>
        <translation>Va te faire voir&#x202f;!</translation>
    </message>
    <message>
        <source>You must be </source>
        <translation>Tu dois être </translation>
    </message>
    <message>
        <source>powered by HATE</source>
        <translation>propulsé par la HAINE</translation>
    </message>
    <message>
        <source>Now lets try AGAIN</source>
        <translation>Allez, on RECOMMENCE</translation>
    </message>
    <message>
        <source>Closes this window.</source>
        <translation>Ferme cette fenêtre.</translation>
    </message>
</context>
<context>
    <name>Form16</name>
    <message>
        <source>If u found this little secret then u must be c00l !!!</source>
        <translation>Si t&apos;as trouvé ce petit secret, t&apos;es forcément c00l&#x202f;!!!</translation>
    </message>
</context>
<context>
    <name>Form17</name>
    <message>
        <source>Three-Dimensional Figures</source>
        <translation>Solides</translation>
    </message>
    <message>
        <source>Volume and Surface Area of a Sphere</source>
        <translation>Volume et aire d&apos;une sphère</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Rayon</translation>
    </message>
    <message>
        <source>Type the radius of the sphere, then press Enter to compute its volume and surface area.</source>
        <translation>Tapez le rayon de la sphère, puis appuyez sur Entrée pour calculer son volume et son aire.</translation>
    </message>
    <message>
        <source>Volume Equals</source>
        <translation>Volume =</translation>
    </message>
    <message>
        <source>Surface Area Equals</source>
        <translation>Aire =</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Closes this window.</source>
        <translation>Ferme cette fenêtre.</translation>
    </message>
</context>
<context>
    <name>Form18</name>
    <message>
        <source>Two-Dimensional Figures</source>
        <translation>Figures planes</translation>
    </message>
    <message>
        <source>Area and Circumference of a Circle</source>
        <translation>Aire et périmètre d&apos;un cercle</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>Triangles</translation>
    </message>
    <message>
        <source>Area of Trapizoids, Parallelograms, and Rhombuses</source>
        <extracomment>&quot;Trapizoids&quot; is misspelled in English on purpose: translate the meaning.</extracomment>
        <translation>Aire des trapèzes, parallélogrammes, losanges</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Closes this window.</source>
        <translation>Ferme cette fenêtre.</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Rayon</translation>
    </message>
    <message>
        <source>Type the radius of the circle, then press Enter to compute its area and circumference.</source>
        <translation>Tapez le rayon du cercle, puis appuyez sur Entrée pour calculer son aire et son périmètre.</translation>
    </message>
    <message>
        <source>Area Equals</source>
        <translation>Aire =</translation>
    </message>
    <message>
        <source>Circumference Equals</source>
        <translation>Périmètre =</translation>
    </message>
    <message>
        <source>Still in development</source>
        <translation>En préparation</translation>
    </message>
    <message>
        <source>Still in Development</source>
        <translation>En préparation</translation>
    </message>
    <message>
        <source>Trapizoids</source>
        <translation>Trapèzes</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>Still in development: the trapezoid area is not computed yet.</source>
        <translation>En préparation&#x202f;: l&apos;aire du trapèze n&apos;est pas encore calculée.</translation>
    </message>
    <message>
        <source>First base length</source>
        <translation>Grande base</translation>
    </message>
    <message>
        <source>Other base length</source>
        <translation>Petite base</translation>
    </message>
    <message>
        <source>Trapozoid Area Equals</source>
        <translation>Aire du trapèze =</translation>
    </message>
    <message>
        <source>Still in development: no trapezoid area is written here yet.</source>
        <translation>En préparation&#x202f;: aucune aire de trapèze n&apos;est encore écrite ici.</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>Pythagorean Theorem</source>
        <translation>Théorème de Pythagore</translation>
    </message>
    <message>
        <source>One Leg</source>
        <translation>Premier côté</translation>
    </message>
    <message>
        <source>Other Leg</source>
        <translation>Second côté</translation>
    </message>
    <message>
        <source>Hypotenuse</source>
        <translation>Hypoténuse</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Closes this window.</source>
        <translation>Ferme cette fenêtre.</translation>
    </message>
    <message>
        <source>SECRET</source>
        <extracomment>A hidden button that leads to a secret message.</extracomment>
        <translation>SECRET</translation>
    </message>
    <message>
        <source>Type the length of one leg of the right triangle, or press Ctrl+Enter to compute it from the other leg and the hypotenuse.</source>
        <translation>Tapez la longueur d&apos;un côté de l&apos;angle droit du triangle rectangle, ou appuyez sur Ctrl+Entrée pour le calculer à partir de l&apos;autre côté et de l&apos;hypoténuse.</translation>
    </message>
    <message>
        <source>Type the length of the other leg, then press Enter to compute the hypotenuse. Ctrl+Enter computes this leg from the first leg and the hypotenuse.</source>
        <translation>Tapez la longueur de l&apos;autre côté de l&apos;angle droit, puis appuyez sur Entrée pour calculer l&apos;hypoténuse. Ctrl+Entrée calcule ce côté à partir du premier et de l&apos;hypoténuse.</translation>
    </message>
    <message>
        <source>Press Ctrl+Enter to compute the hypotenuse from the two legs.</source>
        <translation>Appuyez sur Ctrl+Entrée pour calculer l&apos;hypoténuse à partir des deux côtés de l&apos;angle droit.</translation>
    </message>
    <message>
        <source>Compute This Side</source>
        <translation>Calculer ce côté</translation>
    </message>
</context>
<context>
    <name>Form4</name>
    <message>
        <source>Distance</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>Distance between two points</source>
        <translation>Distance entre deux points</translation>
    </message>
    <message>
        <source>Type the x coordinate of the first point.</source>
        <translation>Tapez l&apos;abscisse x du premier point.</translation>
    </message>
    <message>
        <source>Type the y coordinate of the first point.</source>
        <translation>Tapez l&apos;ordonnée y du premier point.</translation>
    </message>
    <message>
        <source>Type the z coordinate of the first point (for the distance in space).</source>
        <translation>Tapez la cote z du premier point (pour la distance dans l&apos;espace).</translation>
    </message>
    <message>
        <source>Type the x coordinate of the second point.</source>
        <translation>Tapez l&apos;abscisse x du second point.</translation>
    </message>
    <message>
        <source>Type the y coordinate of the second point, then press Enter to compute the distance in the plane (the z boxes are not used).</source>
        <translation>Tapez l&apos;ordonnée y du second point, puis appuyez sur Entrée pour calculer la distance dans le plan (les cases z ne servent pas).</translation>
    </message>
    <message>
        <source>Type the z coordinate of the second point, then press Enter to compute the distance in space.</source>
        <translation>Tapez la cote z du second point, puis appuyez sur Entrée pour calculer la distance dans l&apos;espace.</translation>
    </message>
    <message>
        <source>Distance Equals</source>
        <translation>Distance =</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Closes this window.</source>
        <translation>Ferme cette fenêtre.</translation>
    </message>
</context>
<context>
    <name>Form6</name>
    <message>
        <source>Conversions</source>
        <translation>Conversions</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>Opens the Temperature window and closes this one.</source>
        <translation>Ouvre la fenêtre Température et ferme celle-ci.</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Longueur</translation>
    </message>
    <message>
        <source>Opens the Length window and closes this one.</source>
        <translation>Ouvre la fenêtre Longueur et ferme celle-ci.</translation>
    </message>
    <message>
        <source>Oct, hex, and decimal</source>
        <translation>Octal, hexa, décimal</translation>
    </message>
    <message>
        <source>Opens the Number System window and closes this one.</source>
        <translation>Ouvre la fenêtre Numération et ferme celle-ci.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Closes this window.</source>
        <translation>Ferme cette fenêtre.</translation>
    </message>
</context>
<context>
    <name>Form7</name>
    <message>
        <source>Temperature</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation>Celsius</translation>
    </message>
    <message>
        <source>Type a temperature in degrees Celsius, then press Enter to compute it in Fahrenheit.</source>
        <translation>Tapez une température en degrés Celsius, puis appuyez sur Entrée pour la convertir en Fahrenheit.</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>Fahrenheit</translation>
    </message>
    <message>
        <source>Type a temperature in degrees Fahrenheit, then press Enter to compute it in Celsius.</source>
        <translation>Tapez une température en degrés Fahrenheit, puis appuyez sur Entrée pour la convertir en Celsius.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Closes this window.</source>
        <translation>Ferme cette fenêtre.</translation>
    </message>
</context>
<context>
    <name>Form8</name>
    <message>
        <source>Length</source>
        <translation>Longueur</translation>
    </message>
    <message>
        <source>Customary</source>
        <extracomment>The frame of the US customary units: inches, feet, yards, miles.</extracomment>
        <translation>Anglo-saxon</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Métrique</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Closes this window.</source>
        <translation>Ferme cette fenêtre.</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Pouces</translation>
    </message>
    <message>
        <source>Type a length in inches, then press Enter to compute it in the seven other units.</source>
        <translation>Tapez une longueur en pouces, puis appuyez sur Entrée pour la convertir dans les sept autres unités.</translation>
    </message>
    <message>
        <source>Feet</source>
        <translation>Pieds</translation>
    </message>
    <message>
        <source>Type a length in feet, then press Enter to compute it in the seven other units.</source>
        <translation>Tapez une longueur en pieds, puis appuyez sur Entrée pour la convertir dans les sept autres unités.</translation>
    </message>
    <message>
        <source>Yards</source>
        <translation>Yards</translation>
    </message>
    <message>
        <source>Type a length in yards, then press Enter to compute it in the seven other units.</source>
        <translation>Tapez une longueur en yards, puis appuyez sur Entrée pour la convertir dans les sept autres unités.</translation>
    </message>
    <message>
        <source>Miles</source>
        <translation>Miles</translation>
    </message>
    <message>
        <source>Type a length in miles, then press Enter to compute it in the seven other units.</source>
        <translation>Tapez une longueur en miles, puis appuyez sur Entrée pour la convertir dans les sept autres unités.</translation>
    </message>
    <message>
        <source>Millimeters</source>
        <translation>Millimètres</translation>
    </message>
    <message>
        <source>Type a length in millimeters, then press Enter to compute it in the seven other units.</source>
        <translation>Tapez une longueur en millimètres, puis appuyez sur Entrée pour la convertir dans les sept autres unités.</translation>
    </message>
    <message>
        <source>Centimeters</source>
        <translation>Centimètres</translation>
    </message>
    <message>
        <source>Type a length in centimeters, then press Enter to compute it in the seven other units.</source>
        <translation>Tapez une longueur en centimètres, puis appuyez sur Entrée pour la convertir dans les sept autres unités.</translation>
    </message>
    <message>
        <source>Meters</source>
        <translation>Mètres</translation>
    </message>
    <message>
        <source>Type a length in meters, then press Enter to compute it in the seven other units.</source>
        <translation>Tapez une longueur en mètres, puis appuyez sur Entrée pour la convertir dans les sept autres unités.</translation>
    </message>
    <message>
        <source>Kilometers</source>
        <translation>Kilomètres</translation>
    </message>
    <message>
        <source>Type a length in kilometers, then press Enter to compute it in the seven other units.</source>
        <translation>Tapez une longueur en kilomètres, puis appuyez sur Entrée pour la convertir dans les sept autres unités.</translation>
    </message>
</context>
<context>
    <name>Form9</name>
    <message>
        <source>Midpoint Formulas</source>
        <translation>Milieu d&apos;un segment</translation>
    </message>
    <message>
        <source>Midpoint formula in 2D</source>
        <translation>Milieu dans le plan</translation>
    </message>
    <message>
        <source>For segment with endpoints (a,b) and (c,d)</source>
        <translation>Segment d&apos;extrémités (a,b) et (c,d)</translation>
    </message>
    <message>
        <source>Endpoint (a)</source>
        <translation>Extrémité (a)</translation>
    </message>
    <message>
        <source>Type the x coordinate of the first endpoint.</source>
        <translation>Tapez l&apos;abscisse x de la première extrémité.</translation>
    </message>
    <message>
        <source>Endpoint (b)</source>
        <translation>Extrémité (b)</translation>
    </message>
    <message>
        <source>Type the y coordinate of the first endpoint.</source>
        <translation>Tapez l&apos;ordonnée y de la première extrémité.</translation>
    </message>
    <message>
        <source>Endpoint (c)</source>
        <translation>Extrémité (c)</translation>
    </message>
    <message>
        <source>Type the x coordinate of the second endpoint.</source>
        <translation>Tapez l&apos;abscisse x de la seconde extrémité.</translation>
    </message>
    <message>
        <source>Endpoint (d)</source>
        <translation>Extrémité (d)</translation>
    </message>
    <message>
        <source>Type the y coordinate of the second endpoint, then press Enter to compute the midpoint.</source>
        <translation>Tapez l&apos;ordonnée y de la seconde extrémité, puis appuyez sur Entrée pour calculer le milieu.</translation>
    </message>
    <message>
        <source>Midpoint Equals</source>
        <translation>Milieu =</translation>
    </message>
    <message>
        <source>Midpoint x</source>
        <translation>Milieu x</translation>
    </message>
    <message>
        <source>Midpoint y</source>
        <translation>Milieu y</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Closes this window.</source>
        <translation>Ferme cette fenêtre.</translation>
    </message>
    <message>
        <source>,</source>
        <comment>between the coordinates of a point</comment>
        <extracomment>Between the midpoint&apos;s two coordinates, &quot;( 1.5 , 2 )&quot;: beside a decimal comma write what your schools write between coordinates (&quot;|&quot;, &quot;;&quot;).</extracomment>
        <translation>;</translation>
    </message>
</context>
<context>
    <name>app::CommandLine</name>
    <message>
        <source>Usage: mensuratrix [OPTION]...
School mathematics, geometry first: a main menu and small windows for the
Pythagorean theorem, distances and midpoints, circles and spheres, a pocket
calculator, and conversions of temperature, length and number bases.
</source>
        <translation>Utilisation&#x202f;: mensuratrix [OPTION]...
Mathématiques scolaires, surtout la géométrie&#x202f;: un menu principal et de petites
fenêtres pour le théorème de Pythagore, les distances et les milieux, les
cercles et les sphères, une calculatrice et des conversions de températures, de
longueurs et de systèmes de numération.
</translation>
    </message>
    <message>
        <source>Without options the program opens its main menu, and each of its buttons opens
one window. Type the numbers you know and press Enter in the box that computes.
</source>
        <translation>Sans option, le programme ouvre son menu principal, dont chaque bouton ouvre
une fenêtre. Tapez les nombres connus et appuyez sur Entrée dans la case qui
calcule.
</translation>
    </message>
    <message>
        <source>  -h, --help     display this help and exit
      --version  output version information and exit
</source>
        <translation>  -h, --help     afficher cette aide et quitter
      --version  afficher la version et quitter
</translation>
    </message>
    <message>
        <source>The options of every Qt program work too, for example -platform NAME (xcb,
wayland), -style NAME and -reverse.
</source>
        <translation>Les options de tout programme Qt marchent aussi, par exemple -platform NOM (xcb,
wayland), -style NOM et -reverse.
</translation>
    </message>
    <message>
        <source>Every window is described in %1.
</source>
        <extracomment>%1 is the path of the installed user&apos;s guide.</extracomment>
        <translation>Chaque fenêtre est décrite dans l&apos;aide du programme&#x202f;: F1 dans chaque fenêtre.
</translation>
    </message>
    <message>
        <source>Report bugs to: %1
</source>
        <extracomment>%1 is the address for bug reports.</extracomment>
        <translation>Signalez les erreurs à&#x202f;: %1
</translation>
    </message>
    <message>
        <source>Exit status:
 0  if OK,
 1  if no window can open: no display, or one that does not answer,
 2  if an option or an argument is not known.
</source>
        <translation>Code de sortie&#x202f;:
 0  si tout va bien,
 1  si aucune fenêtre ne peut s&apos;ouvrir&#x202f;: pas d&apos;affichage, ou un affichage qui
    ne répond pas,
 2  si une option ou un argument est inconnu.
</translation>
    </message>
</context>
<context>
    <name>calculator::CalcEngine</name>
    <message>
        <source>Can&apos;t divide by zero</source>
        <translation>Division par zéro impossible</translation>
    </message>
    <message>
        <source>The result is too large</source>
        <translation>Le résultat est trop grand</translation>
    </message>
    <message>
        <source>The clipboard does not hold a number</source>
        <translation>Le presse-papiers ne contient pas de nombre</translation>
    </message>
    <message>
        <source>The result is too small to compute exactly</source>
        <translation>Le résultat est trop petit pour être calculé exactement</translation>
    </message>
    <message>
        <source>A number is too small to compute exactly</source>
        <translation>Un nombre est trop petit pour être calculé exactement</translation>
    </message>
    <message>
        <source>The number on the clipboard is too long to paste</source>
        <translation>Le nombre du presse-papiers est trop long pour être collé</translation>
    </message>
    <message>
        <source>The number on the clipboard is too large</source>
        <translation>Le nombre du presse-papiers est trop grand</translation>
    </message>
    <message>
        <source>The number on the clipboard is too small to compute exactly</source>
        <translation>Le nombre du presse-papiers est trop petit pour être calculé exactement</translation>
    </message>
    <message>
        <source>Can&apos;t take the square root of a negative number</source>
        <translation>Impossible de prendre la racine carrée d&apos;un nombre négatif</translation>
    </message>
</context>
<context>
    <name>calculator::Tape</name>
    <message>
        <source>can&apos;t divide by zero</source>
        <extracomment>After a refused division on the calculator&apos;s tape: &quot;7 ÷ 0: can&apos;t divide by zero&quot;.</extracomment>
        <translation>division par zéro impossible</translation>
    </message>
    <message>
        <source>the result is too large</source>
        <translation>le résultat est trop grand</translation>
    </message>
    <message>
        <source>can&apos;t take the square root of a negative number</source>
        <translation>impossible de prendre la racine carrée d&apos;un nombre négatif</translation>
    </message>
    <message>
        <source>the result is too small to compute exactly</source>
        <translation>le résultat est trop petit pour être calculé exactement</translation>
    </message>
    <message>
        <source>a number is too small to compute exactly</source>
        <translation>un nombre est trop petit pour être calculé exactement</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#x202f;: %2</translation>
    </message>
    <message>
        <source>%1 = %2</source>
        <translation>%1 = %2</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>A percent on the calculator&apos;s tape: &quot;50% = 0.5&quot;.</extracomment>
        <translation>%1&#x202f;%</translation>
    </message>
    <message>
        <source>√%1</source>
        <extracomment>Square Root on the calculator&apos;s tape: &quot;√23.04 = 4.8&quot;.</extracomment>
        <translation>√%1</translation>
    </message>
</context>
<context>
    <name>conversions::LengthWorking</name>
    <message>
        <source>Inches</source>
        <translation>Pouces</translation>
    </message>
    <message>
        <source>Feet</source>
        <translation>Pieds</translation>
    </message>
    <message>
        <source>Yards</source>
        <translation>Yards</translation>
    </message>
    <message>
        <source>Miles</source>
        <translation>Miles</translation>
    </message>
    <message>
        <source>Millimeters</source>
        <translation>Millimètres</translation>
    </message>
    <message>
        <source>Centimeters</source>
        <translation>Centimètres</translation>
    </message>
    <message>
        <source>Meters</source>
        <translation>Mètres</translation>
    </message>
    <message>
        <source>Kilometers</source>
        <translation>Kilomètres</translation>
    </message>
    <message>
        <source>%1 = %2 × %3 = %4 × %3 = %5</source>
        <translation>%1 = %2 × %3 = %4 × %3 = %5</translation>
    </message>
    <message>
        <source>%1 = %2 ÷ %3 = %4 ÷ %3 = %5</source>
        <translation>%1 = %2 ÷ %3 = %4 ÷ %3 = %5</translation>
    </message>
</context>
<context>
    <name>conversions::NumberSystem</name>
    <message>
        <source>octal</source>
        <translation>octal</translation>
    </message>
    <message>
        <source>hexadecimal</source>
        <translation>hexadécimal</translation>
    </message>
    <message>
        <source>decimal</source>
        <translation>décimal</translation>
    </message>
    <message>
        <source>Only whole numbers from -2147483648 to 2147483647 can be shown in %1. The number stays as it is.</source>
        <extracomment>%1 is the name of the number system: octal, decimal or hexadecimal.</extracomment>
        <translation>Seuls les nombres entiers de -2147483648 à 2147483647 peuvent s&apos;écrire en %1. Le nombre reste tel quel.</translation>
    </message>
    <message>
        <source>An octal number goes up to 37777777777. The box keeps its number.</source>
        <translation>Un nombre octal va jusqu&apos;à 37777777777. La case garde son nombre.</translation>
    </message>
    <message>
        <source>A hexadecimal number has at most 8 digits, up to FFFFFFFF. The box keeps its number.</source>
        <translation>Un nombre hexadécimal a au plus 8 chiffres, jusqu&apos;à FFFFFFFF. La case garde son nombre.</translation>
    </message>
    <message>
        <source>The number is too large. The box keeps its number.</source>
        <translation>Le nombre est trop grand. La case garde son nombre.</translation>
    </message>
</context>
<context>
    <name>conversions::TemperatureWorking</name>
    <message>
        <source>°F = °C × %2 ÷ %3 + %4 = %1 × %2 ÷ %3 + %4 = %5</source>
        <extracomment>Celsius to Fahrenheit: %1 the Celsius value, %2 9, %3 5, %4 32, %5 the result.</extracomment>
        <translation>°F = °C × %2 ÷ %3 + %4 = %1 × %2 ÷ %3 + %4 = %5</translation>
    </message>
    <message>
        <source>°C = (°F − %2) × %3 ÷ %4 = (%1 − %2) × %3 ÷ %4 = %5</source>
        <extracomment>Fahrenheit to Celsius: %1 the Fahrenheit value, %2 32, %3 5, %4 9, %5 the result.</extracomment>
        <translation>°C = (°F − %2) × %3 ÷ %4 = (%1 − %2) × %3 ÷ %4 = %5</translation>
    </message>
</context>
<context>
    <name>core::UnitWorking</name>
    <message>
        <source>%1 = %2 = %3</source>
        <extracomment>A length typed in another unit than the first box&apos;s, converted to that unit before the computation: %1 the box&apos;s letter, %2 the length typed, %3 the same converted (&quot;b = 50 cm = 0.5 m&quot;).</extracomment>
        <translation>%1 = %2 = %3</translation>
    </message>
</context>
<context>
    <name>figure::Figure</name>
    <message>
        <source>%1 and %2</source>
        <extracomment>The last two of a list of box names: &quot;x1 and y2&quot;.</extracomment>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A list of box names that goes on: &quot;x1, y1 and y2&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 = %2</source>
        <extracomment>A label on a figure: a letter of the worked line and its number (&quot;a = 3&quot;).</extracomment>
        <translation>%1 = %2</translation>
    </message>
    <message>
        <source>No figure: the number in the %1 box is too large to draw.</source>
        <translation>Pas de figure&#x202f;: le nombre de la case «&#x202f;%1&#x202f;» est trop grand pour être dessiné.</translation>
    </message>
    <message>
        <source>No figure: the numbers are too large to draw.</source>
        <translation>Pas de figure&#x202f;: les nombres sont trop grands pour être dessinés.</translation>
    </message>
    <message>
        <source>Type %1.</source>
        <extracomment>What the figure asks for: %1 names the boxes without a number (&quot;One Leg&quot;).</extracomment>
        <translation>Tapez %1.</translation>
    </message>
    <message>
        <source>drawn not to scale until every box holds a number</source>
        <translation>dessin pas à l&apos;échelle tant qu&apos;une case est vide</translation>
    </message>
    <message>
        <source>Right triangle with legs %1 and %2 and hypotenuse %3</source>
        <translation>Triangle rectangle de côtés de l&apos;angle droit %1 et %2 et d&apos;hypoténuse %3</translation>
    </message>
    <message>
        <source>no triangle to draw: both legs are 0</source>
        <translation>pas de triangle à dessiner&#x202f;: les deux côtés de l&apos;angle droit valent 0</translation>
    </message>
    <message>
        <source>drawn not to scale: with a leg of 0 the triangle is flat</source>
        <translation>dessin pas à l&apos;échelle&#x202f;: avec un côté de 0, le triangle est plat</translation>
    </message>
    <message>
        <source>drawn not to scale: one leg is more than %1 times the other</source>
        <translation>dessin pas à l&apos;échelle&#x202f;: un côté de l&apos;angle droit est plus de %1 fois plus long que l&apos;autre</translation>
    </message>
    <message>
        <source>drawn to scale</source>
        <translation>dessin à l&apos;échelle</translation>
    </message>
    <message>
        <source>Points %1 and %2 in the plane at distance %3</source>
        <translation>Points %1 et %2 du plan, à la distance %3</translation>
    </message>
    <message>
        <source>%1, with horizontal leg %2 and vertical leg %3</source>
        <translation>%1, avec un côté horizontal %2 et un côté vertical %3</translation>
    </message>
    <message>
        <source>drawn not to scale: one leg is more than %1 times the other, so each axis has a scale of its own</source>
        <translation>dessin pas à l&apos;échelle&#x202f;: un côté est plus de %1 fois plus long que l&apos;autre, chaque axe a donc sa propre échelle</translation>
    </message>
    <message>
        <source>No segment to draw: the two points coincide.</source>
        <translation>Pas de segment à dessiner&#x202f;: les deux points sont confondus.</translation>
    </message>
    <message>
        <source>The points lie on one vertical line: the horizontal leg is 0.</source>
        <translation>Les points sont sur une même droite verticale&#x202f;: le côté horizontal vaut 0.</translation>
    </message>
    <message>
        <source>The points lie on one horizontal line: the vertical leg is 0.</source>
        <translation>Les points sont sur une même droite horizontale&#x202f;: le côté vertical vaut 0.</translation>
    </message>
    <message>
        <source>Box with opposite corners %1 and %2 and diagonal %3</source>
        <translation>Pavé de sommets opposés %1 et %2 et de diagonale %3</translation>
    </message>
    <message>
        <source>%1, its edges %2, %3 and %4</source>
        <translation>%1, ses arêtes %2, %3 et %4</translation>
    </message>
    <message>
        <source>no box to draw: the two points coincide</source>
        <translation>pas de pavé à dessiner&#x202f;: les deux points sont confondus</translation>
    </message>
    <message>
        <source>drawn not to scale in an oblique view: with two edges 0 the box is a segment</source>
        <translation>dessin en perspective cavalière, pas à l&apos;échelle&#x202f;: avec deux arêtes de 0, le pavé est un segment</translation>
    </message>
    <message>
        <source>drawn not to scale in an oblique view: with an edge 0 the box is flat</source>
        <translation>dessin en perspective cavalière, pas à l&apos;échelle&#x202f;: avec une arête de 0, le pavé est plat</translation>
    </message>
    <message>
        <source>drawn not to scale in an oblique view: one edge is more than %1 times another</source>
        <translation>dessin en perspective cavalière, pas à l&apos;échelle&#x202f;: une arête est plus de %1 fois plus longue qu&apos;une autre</translation>
    </message>
    <message>
        <source>drawn to scale in an oblique view</source>
        <translation>dessin à l&apos;échelle en perspective cavalière</translation>
    </message>
    <message>
        <source>Segment from %1 to %2 with its midpoint %3 halving it</source>
        <translation>Segment de %1 à %2, coupé en deux par son milieu %3</translation>
    </message>
    <message>
        <source>No segment to draw: the two endpoints coincide.</source>
        <translation>Pas de segment à dessiner&#x202f;: les deux extrémités sont confondues.</translation>
    </message>
    <message>
        <source>Circle with radius %1, area %2 and circumference %3</source>
        <translation>Cercle de rayon %1, d&apos;aire %2 et de périmètre %3</translation>
    </message>
    <message>
        <source>no circle to draw: with radius 0 the circle is a single point</source>
        <translation>pas de cercle à dessiner&#x202f;: de rayon 0, le cercle est un seul point</translation>
    </message>
    <message>
        <source>Sphere with radius %1, volume %2 and surface area %3</source>
        <translation>Sphère de rayon %1, de volume %2 et d&apos;aire %3</translation>
    </message>
    <message>
        <source>no sphere to draw: with radius 0 the sphere is a single point</source>
        <translation>pas de sphère à dessiner&#x202f;: de rayon 0, la sphère est un seul point</translation>
    </message>
    <message>
        <source>A</source>
        <comment>the letter of a circle&apos;s area in A = π·r²</comment>
        <translation>A</translation>
    </message>
    <message>
        <source>C</source>
        <comment>the letter of a circle&apos;s circumference in C = 2·π·r</comment>
        <translation>P</translation>
    </message>
    <message>
        <source>V</source>
        <comment>the letter of a sphere&apos;s volume in V = (4 ÷ 3)·π·r³</comment>
        <translation>V</translation>
    </message>
    <message>
        <source>S</source>
        <comment>the letter of a sphere&apos;s surface area in S = 4·π·r²</comment>
        <translation>A</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the coordinates of a point</comment>
        <extracomment>Between the coordinates of a point on a figure: &quot;(1.5, 2)&quot;. Beside a decimal comma write what your schools write, &quot;(1,5 | 2)&quot; or &quot;(1,5 ; 2)&quot;.</extracomment>
        <translation>&#x202f;; </translation>
    </message>
    <message>
        <source>%1 ≈ %2</source>
        <extracomment>An angle on a figure rounded for it: its letter and its value (&quot;α ≈ 36.87°&quot;).</extracomment>
        <translation>%1 ≈ %2</translation>
    </message>
    <message>
        <source>Area A = %1, perimeter P = %2.</source>
        <extracomment>Under the right triangle&apos;s figure: %1 its area, %2 its perimeter.</extracomment>
        <translation>Aire A = %1, périmètre P = %2.</translation>
    </message>
    <message>
        <source>Angles %1 and %2.</source>
        <extracomment>Under the right triangle&apos;s figure: %1 and %2 its acute angles (&quot;α ≈ 36.87°&quot;).</extracomment>
        <translation>Angles %1 et %2.</translation>
    </message>
    <message>
        <source>A</source>
        <comment>the name of the first point on a figure: A(1, 2)</comment>
        <translation>A</translation>
    </message>
    <message>
        <source>B</source>
        <comment>the name of the second point on a figure: B(4, 6)</comment>
        <translation>B</translation>
    </message>
    <message>
        <source>M</source>
        <comment>the name of the midpoint on a figure: M(3, 5)</comment>
        <translation>I</translation>
    </message>
</context>
<context>
    <name>figure::FigureView</name>
    <message>
        <source>Figure</source>
        <translation>Figure</translation>
    </message>
    <message>
        <source>Copy Figure</source>
        <translation>Copier la figure</translation>
    </message>
    <message>
        <source>Save Figure…</source>
        <translation>Enregistrer la figure…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
</context>
<context>
    <name>figure::FigureWindow</name>
    <message>
        <source>%1 - Figure</source>
        <extracomment>The figure window&apos;s title: the caption of the window whose figure it shows.</extracomment>
        <translation>%1 - Figure</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Image PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>Dessin SVG (*.svg)</translation>
    </message>
    <message>
        <source>Save Figure</source>
        <translation>Enregistrer la figure</translation>
    </message>
    <message>
        <source>%1 - Figure.png</source>
        <translation>%1 - Figure.png</translation>
    </message>
    <message>
        <source>Show Figure</source>
        <translation>Montrer la figure</translation>
    </message>
    <message>
        <source>Press F2 to see the figure.</source>
        <extracomment>Added to the tooltips of the geometry windows&apos; boxes.</extracomment>
        <translation>Appuyez sur F2 pour voir la figure.</translation>
    </message>
    <message>
        <source>The figure could not be written to %1: %2.</source>
        <extracomment>%1 is the file, %2 why it could not be written (&quot;the disk is full&quot;).</extracomment>
        <translation>La figure n&apos;a pas pu être écrite dans %1&#x202f;: %2.</translation>
    </message>
    <message>
        <source>Figure copied</source>
        <translation>Figure copiée</translation>
    </message>
    <message>
        <source>Saved %1 in %2</source>
        <extracomment>Said once the figure is saved: %1 is the file&apos;s name, %2 its folder&apos;s.</extracomment>
        <translation>%1 enregistré dans %2</translation>
    </message>
</context>
<context>
    <name>figure::Painter</name>
    <message>
        <source>Too small to draw: make the window larger.</source>
        <extracomment>In place of a figure whose window is too small for it.</extracomment>
        <translation>Trop petit pour être dessiné&#x202f;: agrandissez la fenêtre.</translation>
    </message>
</context>
<context>
    <name>files::WholeFile</name>
    <message>
        <source>the disk is full</source>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>le fichier n&apos;a pas pu être écrit</translation>
    </message>
</context>
<context>
    <name>frmNumber</name>
    <message>
        <source>Number System</source>
        <translation>Numération</translation>
    </message>
    <message>
        <source>Enter a number:</source>
        <translation>Tapez un nombre&#x202f;:</translation>
    </message>
    <message>
        <source>Type a whole number with the digits of the chosen number system; it is read as you type, no Enter needed.</source>
        <translation>Tapez un nombre entier avec les chiffres du système choisi&#x202f;; il est lu pendant la frappe, sans Entrée.</translation>
    </message>
    <message>
        <source>Use &amp;octal</source>
        <translation>&amp;Octal</translation>
    </message>
    <message>
        <source>Shows the number in octal, with the digits 0 to 7.</source>
        <translation>Écrit le nombre en octal, avec les chiffres 0 à 7.</translation>
    </message>
    <message>
        <source>Use &amp;decimal</source>
        <translation>&amp;Décimal</translation>
    </message>
    <message>
        <source>Shows the number in decimal, with the digits 0 to 9.</source>
        <translation>Écrit le nombre en décimal, avec les chiffres 0 à 9.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Closes this window.</source>
        <translation>Ferme cette fenêtre.</translation>
    </message>
    <message>
        <source>Use &amp;hexadecimal</source>
        <translation>&amp;Hexadécimal</translation>
    </message>
    <message>
        <source>Shows the number in hexadecimal, with the digits 0 to 9 and A to F.</source>
        <translation>Écrit le nombre en hexadécimal, avec les chiffres 0 à 9 et A à F.</translation>
    </message>
</context>
<context>
    <name>geometry::Working</name>
    <message>
        <source>c = √(a² + b²) = √(%1² + %2²) = √%3 = %4</source>
        <extracomment>The hypotenuse c from the legs a and b: %1 and %2 the legs, %3 the sum of their squares.</extracomment>
        <translation>c = √(a² + b²) = √(%1² + %2²) = √%3 = %4</translation>
    </message>
    <message>
        <source>d = √((x2 − x1)² + (y2 − y1)²) = √((%1 − %2)² + (%3 − %4)²) = √(%5² + %6²) = √%7 = %8</source>
        <translation>d = √((x2 − x1)² + (y2 − y1)²) = √((%1 − %2)² + (%3 − %4)²) = √(%5² + %6²) = √%7 = %8</translation>
    </message>
    <message>
        <source>d = √((x2 − x1)² + (y2 − y1)² + (z2 − z1)²) = √((%1 − %2)² + (%3 − %4)² + (%5 − %6)²) = √(%7² + %8² + %9²) = √%10 = %11</source>
        <translation>d = √((x2 − x1)² + (y2 − y1)² + (z2 − z1)²) = √((%1 − %2)² + (%3 − %4)² + (%5 − %6)²) = √(%7² + %8² + %9²) = √%10 = %11</translation>
    </message>
    <message>
        <source>x = (a + c) ÷ %3 = (%1 + %2) ÷ %3 = %4 ÷ %3 = %5</source>
        <extracomment>The midpoint&apos;s x from the endpoints&apos; a and c: %1 a, %2 c, %3 2, %4 a + c, %5 the result.</extracomment>
        <translation>x = (a + c) ÷ %3 = (%1 + %2) ÷ %3 = %4 ÷ %3 = %5</translation>
    </message>
    <message>
        <source>y = (b + d) ÷ %3 = (%1 + %2) ÷ %3 = %4 ÷ %3 = %5</source>
        <extracomment>The midpoint&apos;s y from the endpoints&apos; b and d: %1 b, %2 d, %3 2, %4 b + d, %5 the result.</extracomment>
        <translation>y = (b + d) ÷ %3 = (%1 + %2) ÷ %3 = %4 ÷ %3 = %5</translation>
    </message>
    <message>
        <source>A = π·r² = %1 × %2² = %3</source>
        <extracomment>The area A of a circle of radius r: %1 the program&apos;s value of pi, %2 the radius.</extracomment>
        <translation>A = π × r² = %1 × %2² = %3</translation>
    </message>
    <message>
        <source>C = %1·π·r = %1 × %2 × %3 = %4</source>
        <extracomment>The circumference C of a circle of radius r: %1 2, %2 the program&apos;s value of pi, %3 the radius.</extracomment>
        <translation>P = %1 × π × r = %1 × %2 × %3 = %4</translation>
    </message>
    <message>
        <source>V = (%1 ÷ %2)·π·r³ = (%1 ÷ %2) × %3 × %4³ = %5</source>
        <extracomment>The volume V of a sphere of radius r: %1 4, %2 3, %3 the program&apos;s value of pi, %4 the radius.</extracomment>
        <translation>V = (%1 ÷ %2) × π × r³ = (%1 ÷ %2) × %3 × %4³ = %5</translation>
    </message>
    <message>
        <source>S = %1·π·r² = %1 × %2 × %3² = %4</source>
        <extracomment>The surface area S of a sphere of radius r: %1 4, %2 the program&apos;s value of pi, %3 the radius.</extracomment>
        <translation>A = %1 × π × r² = %1 × %2 × %3² = %4</translation>
    </message>
    <message>
        <source>c = √(a² + b²) = √(%1² + %2²) = %3</source>
        <extracomment>The hypotenuse c from legs whose squares a double cannot hold: %1 and %2 the legs.</extracomment>
        <translation>c = √(a² + b²) = √(%1² + %2²) = %3</translation>
    </message>
    <message>
        <source>d = √((x2 − x1)² + (y2 − y1)²) = √((%1 − %2)² + (%3 − %4)²) = √(%5² + %6²) = %7</source>
        <extracomment>The distance d between (x1, y1) and (x2, y2) whose squared differences a double cannot hold: %1 x2, %2 x1, %3 y2, %4 y1, then the two differences and the distance.</extracomment>
        <translation>d = √((x2 − x1)² + (y2 − y1)²) = √((%1 − %2)² + (%3 − %4)²) = √(%5² + %6²) = %7</translation>
    </message>
    <message>
        <source>d = √((x2 − x1)² + (y2 − y1)² + (z2 − z1)²) = √((%1 − %2)² + (%3 − %4)² + (%5 − %6)²) = √(%7² + %8² + %9²) = %10</source>
        <extracomment>The distance d between (x1, y1, z1) and (x2, y2, z2) whose squared differences a double cannot hold: %1 to %6 x2, x1, y2, y1, z2, z1, then the three differences and the distance.</extracomment>
        <translation>d = √((x2 − x1)² + (y2 − y1)² + (z2 − z1)²) = √((%1 − %2)² + (%3 − %4)² + (%5 − %6)²) = √(%7² + %8² + %9²) = %10</translation>
    </message>
    <message>
        <source>x = (a + c) ÷ %3 = (%1 + %2) ÷ %3 = %1 ÷ %3 + %2 ÷ %3 = %4 + %5 = %6</source>
        <extracomment>The midpoint&apos;s x from endpoints whose sum a double cannot hold: %1 a, %2 c, %3 2, %4 a ÷ 2, %5 c ÷ 2, %6 the result.</extracomment>
        <translation>x = (a + c) ÷ %3 = (%1 + %2) ÷ %3 = %1 ÷ %3 + %2 ÷ %3 = %4 + %5 = %6</translation>
    </message>
    <message>
        <source>y = (b + d) ÷ %3 = (%1 + %2) ÷ %3 = %1 ÷ %3 + %2 ÷ %3 = %4 + %5 = %6</source>
        <extracomment>The midpoint&apos;s y from endpoints whose sum a double cannot hold: %1 b, %2 d, %3 2, %4 b ÷ 2, %5 d ÷ 2, %6 the result.</extracomment>
        <translation>y = (b + d) ÷ %3 = (%1 + %2) ÷ %3 = %1 ÷ %3 + %2 ÷ %3 = %4 + %5 = %6</translation>
    </message>
    <message>
        <source>The hypotenuse must be longer than the leg: %1 is not longer than %2.</source>
        <extracomment>%1 is the hypotenuse, %2 the leg, as their boxes show them.</extracomment>
        <translation>L&apos;hypoténuse doit être plus longue que le côté&#x202f;: %1 n&apos;est pas plus long que %2.</translation>
    </message>
    <message>
        <source>a = √(c² − b²) = √(%1² − %2²) = √%3 = %4</source>
        <extracomment>A leg from the hypotenuse c and the other leg: %1 the hypotenuse, %2 the other leg, %3 the difference of their squares.</extracomment>
        <translation>a = √(c² − b²) = √(%1² − %2²) = √%3 = %4</translation>
    </message>
    <message>
        <source>b = √(c² − a²) = √(%1² − %2²) = √%3 = %4</source>
        <translation>b = √(c² − a²) = √(%1² − %2²) = √%3 = %4</translation>
    </message>
    <message>
        <source>a = √(c² − b²) = √(%1² − %2²) = %3</source>
        <extracomment>A leg from a hypotenuse and a leg whose squares a double cannot hold: %1 the hypotenuse, %2 the other leg.</extracomment>
        <translation>a = √(c² − b²) = √(%1² − %2²) = %3</translation>
    </message>
    <message>
        <source>b = √(c² − a²) = √(%1² − %2²) = %3</source>
        <translation>b = √(c² − a²) = √(%1² − %2²) = %3</translation>
    </message>
    <message>
        <source>A = a·b ÷ %3 = %1 × %2 ÷ %3 = %4</source>
        <extracomment>The area A of a right triangle with legs a and b: %1 and %2 the legs, %3 2.</extracomment>
        <translation>A = a × b ÷ %3 = %1 × %2 ÷ %3 = %4</translation>
    </message>
    <message>
        <source>P = a + b + c = %1 + %2 + %3 = %4</source>
        <extracomment>The perimeter P of a triangle with sides a, b and c: %1 to %3 the sides.</extracomment>
        <translation>P = a + b + c = %1 + %2 + %3 = %4</translation>
    </message>
    <message>
        <source>α = tan⁻¹(a ÷ b) = tan⁻¹(%1 ÷ %2) = %3°</source>
        <extracomment>The angle α opposite the leg a, in degrees: %1 a, %2 b.</extracomment>
        <translation>α = tan⁻¹(a ÷ b) = tan⁻¹(%1 ÷ %2) = %3°</translation>
    </message>
    <message>
        <source>β = tan⁻¹(b ÷ a) = tan⁻¹(%1 ÷ %2) = %3°</source>
        <extracomment>The angle β opposite the leg b, in degrees: %1 b, %2 a.</extracomment>
        <translation>β = tan⁻¹(b ÷ a) = tan⁻¹(%1 ÷ %2) = %3°</translation>
    </message>
</context>
<context>
    <name>help::HelpWindow</name>
    <message>
        <source>Contents</source>
        <translation>Sommaire</translation>
    </message>
    <message>
        <source>The main menu</source>
        <translation>Le menu principal</translation>
    </message>
    <message>
        <source>Pythagorean Theorem</source>
        <translation>Théorème de Pythagore</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculatrice</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>Midpoint Formulas</source>
        <translation>Milieu d&apos;un segment</translation>
    </message>
    <message>
        <source>Two-Dimensional Figures</source>
        <translation>Figures planes</translation>
    </message>
    <message>
        <source>Three-Dimensional Figures</source>
        <translation>Solides</translation>
    </message>
    <message>
        <source>Conversions</source>
        <translation>Conversions</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Longueur</translation>
    </message>
    <message>
        <source>Number System</source>
        <translation>Numération</translation>
    </message>
    <message>
        <source>About and Register Info</source>
        <translation>À propos et inscription</translation>
    </message>
    <message>
        <source>Mensuratrix Help</source>
        <translation>Aide de Mensuratrix</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Page d&apos;aide</translation>
    </message>
    <message>
        <source>%1 - Mensuratrix Help</source>
        <translation>%1 - Aide de Mensuratrix</translation>
    </message>
    <message>
        <source>%1 link</source>
        <extracomment>What a screen reader says of the link Tab selects on a help page; %1 is its text.</extracomment>
        <translation>lien %1</translation>
    </message>
    <message>
        <source>The worksheet</source>
        <translation>La feuille de travail</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A key of a help page&apos;s key table and what it does, as one line: &quot;Backspace: Remove …&quot;.</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>numtext::Names</name>
    <message>
        <source>a point</source>
        <translation>un point</translation>
    </message>
    <message>
        <source>a comma</source>
        <translation>une virgule</translation>
    </message>
    <message>
        <source>“%1”</source>
        <extracomment>A decimal separator other than a point or a comma, by itself in quotes.</extracomment>
        <translation>«&#x202f;%1&#x202f;»</translation>
    </message>
    <message>
        <source>Write thousands without a separator (%1) and decimals with %2 (%3)</source>
        <extracomment>%1 is the number read as thousands (&quot;1000&quot;), %2 names the decimal separator (&quot;a comma&quot;), %3 is the number read as decimals (&quot;1,000&quot;).</extracomment>
        <translation>Écrivez les milliers sans séparateur (%1) et les décimales avec %2 (%3)</translation>
    </message>
    <message>
        <source>Write thousands without a separator: %1</source>
        <extracomment>%1 is the number without its group separators (&quot;1234,5&quot;).</extracomment>
        <translation>Écrivez les milliers sans séparateur&#x202f;: %1</translation>
    </message>
    <message>
        <source>Use %1 for decimals: %2</source>
        <extracomment>%1 names the decimal separator (&quot;a point&quot;), %2 is the number written with it.</extracomment>
        <translation>Utilisez %1 pour les décimales&#x202f;: %2</translation>
    </message>
</context>
<context>
    <name>ui::ComputingForm</name>
    <message>
        <source>Type a number in the %1 box.</source>
        <translation>Tapez un nombre dans la case «&#x202f;%1&#x202f;».</translation>
    </message>
    <message>
        <source>The number in the %1 box is too large. Type a smaller number.</source>
        <translation>Le nombre de la case «&#x202f;%1&#x202f;» est trop grand. Tapez un nombre plus petit.</translation>
    </message>
    <message>
        <source>The result is too large. Type a smaller number in the %1 box.</source>
        <translation>Le résultat est trop grand. Tapez un nombre plus petit dans la case «&#x202f;%1&#x202f;».</translation>
    </message>
    <message>
        <source>The number in the %1 box is too small to compute exactly. Type a larger number.</source>
        <translation>Le nombre de la case «&#x202f;%1&#x202f;» est trop petit pour être calculé exactement. Tapez un nombre plus grand.</translation>
    </message>
    <message>
        <source>The result is too small to compute exactly. Type a larger number in the %1 box.</source>
        <translation>Le résultat est trop petit pour être calculé exactement. Tapez un nombre plus grand dans la case «&#x202f;%1&#x202f;».</translation>
    </message>
    <message>
        <source>This result came from earlier numbers: press Enter in the %1 box to compute it again.</source>
        <translation>Ce résultat vient de nombres précédents&#x202f;: appuyez sur Entrée dans la case «&#x202f;%1&#x202f;» pour le recalculer.</translation>
    </message>
    <message>
        <source>Copy Working</source>
        <translation>Copier le calcul</translation>
    </message>
    <message>
        <source>This result came from earlier numbers: press Ctrl+Enter in the %1 box to compute it again.</source>
        <translation>Ce résultat vient de nombres précédents&#x202f;: appuyez sur Ctrl+Entrée dans la case «&#x202f;%1&#x202f;» pour le recalculer.</translation>
    </message>
    <message>
        <source>The %1 box names a unit this program does not know: %2. Type a number alone, or with one of the units in, ft, yd, mi, mm, cm, m and km.</source>
        <translation>La case «&#x202f;%1&#x202f;» contient une unité que ce programme ne connaît pas&#x202f;: %2. Tapez un nombre seul, ou suivi d&apos;une des unités in, ft, yd, mi, mm, cm, m et km.</translation>
    </message>
</context>
<context>
    <name>ui::MessageBox</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <extracomment>Asked before a file is written over: %1 is the file&apos;s path.</extracomment>
        <translation>%1 existe déjà.
Voulez-vous le remplacer&#x202f;?</translation>
    </message>
</context>
<context>
    <name>ui::TextBox</name>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Show Worksheet</source>
        <translation>Afficher la feuille de travail</translation>
    </message>
</context>
<context>
    <name>worksheet::Document</name>
    <message>
        <source>Page %1 of %2</source>
        <extracomment>Under every page of the worksheet: &quot;Page 1 of 3&quot;.</extracomment>
        <translation>Page %1 sur %2</translation>
    </message>
</context>
<context>
    <name>worksheet::Entry</name>
    <message>
        <source>Calculator</source>
        <translation>Calculatrice</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A box read by a computation, on the worksheet: &quot;One Leg: 3&quot;.</extracomment>
        <translation>%1&#x202f;: %2</translation>
    </message>
    <message>
        <source>; </source>
        <extracomment>Between the boxes read by a computation: &quot;One Leg: 3; Other Leg: 4&quot;.</extracomment>
        <translation>&#x202f;; </translation>
    </message>
    <message>
        <source>Calculator: %1</source>
        <extracomment>A line of the calculator&apos;s tape, as a screen reader reads it.</extracomment>
        <translation>Calculatrice&#x202f;: %1</translation>
    </message>
    <message>
        <source>Calculator cleared</source>
        <translation>Calculatrice remise à zéro</translation>
    </message>
    <message>
        <source>%1 ≈ %2</source>
        <extracomment>The end of a worked line whose answer is rounded as the student chose: &quot;38.484510575 ≈ 38.48&quot;.</extracomment>
        <translation>%1 ≈ %2</translation>
    </message>
</context>
<context>
    <name>worksheet::Storage</name>
    <message>
        <source>The worksheet file %1 cannot be read, nor moved aside. It is left as it is, and this session&apos;s worksheet is not saved.</source>
        <translation>Le fichier de la feuille de travail %1 ne peut être ni lu ni mis de côté. Il reste tel quel, et la feuille de travail de cette session n&apos;est pas enregistrée.</translation>
    </message>
    <message>
        <source>The worksheet file %1 was written by a newer version of Mensuratrix.</source>
        <translation>Le fichier de la feuille de travail %1 a été écrit par une version plus récente de Mensuratrix.</translation>
    </message>
    <message>
        <source>The worksheet file %1 cannot be read.</source>
        <translation>Le fichier de la feuille de travail %1 ne peut pas être lu.</translation>
    </message>
    <message>
        <source>It has been moved aside as %1, and the worksheet starts empty.</source>
        <translation>Il a été mis de côté sous le nom %1, et la feuille de travail commence vide.</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>le dossier %1 ne peut pas être créé</translation>
    </message>
    <message>
        <source>another copy of Mensuratrix keeps it locked</source>
        <translation>une autre copie de Mensuratrix la garde verrouillée</translation>
    </message>
    <message>
        <source>the file cannot be read, nor moved aside</source>
        <translation>le fichier ne peut être ni lu ni mis de côté</translation>
    </message>
</context>
<context>
    <name>worksheet::Worksheet</name>
    <message>
        <source>The worksheet cannot be saved in %1: %2. This session&apos;s worksheet is kept while the program runs.</source>
        <translation>La feuille de travail ne peut pas être enregistrée dans %1&#x202f;: %2. La feuille de travail de cette session est gardée tant que le programme tourne.</translation>
    </message>
</context>
<context>
    <name>worksheet::WorksheetWindow</name>
    <message>
        <source>Worksheet</source>
        <translation>Feuille de travail</translation>
    </message>
    <message>
        <source>Plain text (*.txt)</source>
        <translation>Texte brut (*.txt)</translation>
    </message>
    <message>
        <source>Web page (*.html *.htm)</source>
        <translation>Page web (*.html *.htm)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Document PDF (*.pdf)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Copy &amp;All</source>
        <translation>Copier &amp;tout</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Vider</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Use &amp;Result</source>
        <translation>Utiliser le &amp;résultat</translation>
    </message>
    <message>
        <source>&amp;Save As…</source>
        <translation>&amp;Enregistrer sous…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>Im&amp;primer…</translation>
    </message>
    <message>
        <source>Worksheet entries</source>
        <translation>Entrées de la feuille de travail</translation>
    </message>
    <message>
        <source>Copies the selected entries, as text and formatted (Ctrl+C).</source>
        <translation>Copie les entrées choisies, en texte et mises en forme (Ctrl+C).</translation>
    </message>
    <message>
        <source>Copies the whole worksheet, as text and formatted.</source>
        <translation>Copie toute la feuille de travail, en texte et mise en forme.</translation>
    </message>
    <message>
        <source>Deletes the selected entries (Delete).</source>
        <translation>Supprime les entrées choisies (Suppr).</translation>
    </message>
    <message>
        <source>Deletes every entry; Undo brings them back.</source>
        <translation>Supprime toutes les entrées&#x202f;; Annuler les rétablit.</translation>
    </message>
    <message>
        <source>Brings back what Delete or Clear took, until this window closes (Ctrl+Z).</source>
        <translation>Rétablit ce que Supprimer ou Vider a enlevé, jusqu&apos;à la fermeture de cette fenêtre (Ctrl+Z).</translation>
    </message>
    <message>
        <source>Puts the result of the selected calculator line on the calculator&apos;s display.</source>
        <translation>Met le résultat de la ligne de calculatrice choisie sur l&apos;affichage de la calculatrice.</translation>
    </message>
    <message>
        <source>Saves the worksheet as plain text, a web page or a PDF document (Ctrl+S).</source>
        <translation>Enregistre la feuille de travail en texte brut, page web ou document PDF (Ctrl+S).</translation>
    </message>
    <message>
        <source>Prints the worksheet (Ctrl+P).</source>
        <translation>Imprime la feuille de travail (Ctrl+P).</translation>
    </message>
    <message>
        <source>Save Worksheet As</source>
        <translation>Enregistrer la feuille de travail sous</translation>
    </message>
    <message>
        <source>worksheet</source>
        <translation>feuille de travail</translation>
    </message>
    <message>
        <source>The worksheet cannot be saved as %1: %2.</source>
        <translation>La feuille de travail ne peut pas être enregistrée sous %1&#x202f;: %2.</translation>
    </message>
    <message>
        <source>The worksheet cannot be printed: %1.</source>
        <translation>La feuille de travail ne peut pas être imprimée&#x202f;: %1.</translation>
    </message>
    <message>
        <source>%1, %2 of %3</source>
        <extracomment>An entry of the worksheet with its place in the list: &quot;Calculator: 2 + 3 = 5, 7 of 7&quot;.</extracomment>
        <translation>%1, %2 sur %3</translation>
    </message>
    <message>
        <source>Copied: %1</source>
        <translation>Copié&#x202f;: %1</translation>
    </message>
    <message>
        <source>Copied %1 entries</source>
        <translation>%1 entrées copiées</translation>
    </message>
    <message>
        <source>Copied the whole worksheet</source>
        <translation>Toute la feuille de travail copiée</translation>
    </message>
    <message>
        <source>Deleted: %1</source>
        <translation>Supprimé&#x202f;: %1</translation>
    </message>
    <message>
        <source>Deleted %1 entries</source>
        <translation>%1 entrées supprimées</translation>
    </message>
    <message>
        <source>Worksheet cleared. Undo brings the entries back.</source>
        <translation>Feuille de travail vidée. Annuler rétablit les entrées.</translation>
    </message>
    <message>
        <source>Brought back: %1</source>
        <translation>Rétabli&#x202f;: %1</translation>
    </message>
    <message>
        <source>Brought back %1 entries</source>
        <translation>%1 entrées rétablies</translation>
    </message>
    <message>
        <source>Saved %1 in %2</source>
        <extracomment>Said once the worksheet is saved: %1 is the file&apos;s name, %2 its folder&apos;s.</extracomment>
        <translation>%1 enregistré dans %2</translation>
    </message>
    <message>
        <source>&amp;Notes…</source>
        <translation>N&amp;otes…</translation>
    </message>
    <message>
        <source>&amp;Header…</source>
        <translation>E&amp;n-tête…</translation>
    </message>
    <message>
        <source>Gives the selected entry a task line above it and an answer line below it.</source>
        <translation>Donne à l&apos;entrée choisie une ligne d&apos;énoncé au-dessus et une ligne de réponse en dessous.</translation>
    </message>
    <message>
        <source>Your name, class and the worksheet&apos;s title, and how answers are rounded.</source>
        <translation>Le nom, la classe et le titre de la feuille, et l&apos;arrondi des réponses.</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Annotations</translation>
    </message>
    <message>
        <source>&amp;Heading, above the tape lines from here:</source>
        <translation>&amp;Titre, au-dessus des lignes du ruban à partir d&apos;ici&#x202f;:</translation>
    </message>
    <message>
        <source>&amp;Task, above the entry:</source>
        <translation>&amp;Énoncé, au-dessus de l&apos;entrée&#x202f;:</translation>
    </message>
    <message>
        <source>&amp;Answer, below the entry:</source>
        <translation>&amp;Réponse, sous l&apos;entrée&#x202f;:</translation>
    </message>
    <message>
        <source>Header and Rounding</source>
        <translation>En-tête et arrondi</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nom&#x202f;:</translation>
    </message>
    <message>
        <source>&amp;Class or course:</source>
        <translation>&amp;Classe ou cours&#x202f;:</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>&amp;Titre&#x202f;:</translation>
    </message>
    <message>
        <source>&amp;Round answers:</source>
        <translation>&amp;Arrondir les réponses&#x202f;:</translation>
    </message>
    <message>
        <source>Not rounded</source>
        <translation>Sans arrondi</translation>
    </message>
    <message>
        <source>To decimal places</source>
        <translation>Au nombre de décimales</translation>
    </message>
    <message>
        <source>To significant figures</source>
        <translation>Aux chiffres significatifs</translation>
    </message>
    <message>
        <source>&amp;Places or figures:</source>
        <translation>&amp;Décimales ou chiffres&#x202f;:</translation>
    </message>
</context>
<context>
    <name>worksheet::Writer</name>
    <message>
        <source>Worksheet</source>
        <translation>Feuille de travail</translation>
    </message>
    <message>
        <source>Figure of %1</source>
        <translation>Figure&#x202f;: %1</translation>
    </message>
    <message>
        <source>en</source>
        <extracomment>The language of the documents&apos; words, as a language code: &quot;de&quot; for German.</extracomment>
        <translation>fr</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <extracomment>In the header of a worksheet handed in: the student&apos;s name.</extracomment>
        <translation>Nom&#x202f;: %1</translation>
    </message>
    <message>
        <source>Class: %1</source>
        <extracomment>In the header of a worksheet handed in: the student&apos;s class or course.</extracomment>
        <translation>Classe&#x202f;: %1</translation>
    </message>
</context>
</TS>
