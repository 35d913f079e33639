<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Calculator</name>
    <message>
        <source>Calculator</source>
        <translation>Rechner</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Digit 7 (7)</source>
        <translation>Ziffer 7 (7)</translation>
    </message>
    <message>
        <source>Digit 8 (8)</source>
        <translation>Ziffer 8 (8)</translation>
    </message>
    <message>
        <source>Digit 9 (9)</source>
        <translation>Ziffer 9 (9)</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Alles löschen</translation>
    </message>
    <message>
        <source>Clear (Esc)</source>
        <translation>Alles löschen (Esc)</translation>
    </message>
    <message>
        <source>Clear entry</source>
        <translation>Eingabe löschen</translation>
    </message>
    <message>
        <source>Clear entry (Delete)</source>
        <translation>Eingabe löschen (Entf)</translation>
    </message>
    <message>
        <source>Digit 4 (4)</source>
        <translation>Ziffer 4 (4)</translation>
    </message>
    <message>
        <source>Digit 5 (5)</source>
        <translation>Ziffer 5 (5)</translation>
    </message>
    <message>
        <source>Digit 6 (6)</source>
        <translation>Ziffer 6 (6)</translation>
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
        <translation>Minus</translation>
    </message>
    <message>
        <source>Minus (-)</source>
        <translation>Minus (-)</translation>
    </message>
    <message>
        <source>Digit 1 (1)</source>
        <translation>Ziffer 1 (1)</translation>
    </message>
    <message>
        <source>Digit 2 (2)</source>
        <translation>Ziffer 2 (2)</translation>
    </message>
    <message>
        <source>Digit 3 (3)</source>
        <translation>Ziffer 3 (3)</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Mal</translation>
    </message>
    <message>
        <source>Multiply (*)</source>
        <translation>Mal (*)</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Geteilt durch</translation>
    </message>
    <message>
        <source>Divide (/)</source>
        <translation>Geteilt durch (/)</translation>
    </message>
    <message>
        <source>Digit 0 (0)</source>
        <translation>Ziffer 0 (0)</translation>
    </message>
    <message>
        <source>Decimal point</source>
        <translation>Dezimalkomma</translation>
    </message>
    <message>
        <source>Decimal point (. or ,)</source>
        <translation>Dezimalkomma (. oder ,)</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Gleich</translation>
    </message>
    <message>
        <source>Equals (Enter)</source>
        <translation>Gleich (Eingabe)</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Prozent</translation>
    </message>
    <message>
        <source>Percent (%)</source>
        <translation>Prozent (%)</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Copy (Ctrl+C), Paste (Ctrl+V), Square (Q), Square Root (@); right-click for these</source>
        <translation>Kopieren (Strg+C), Einfügen (Strg+V), Quadrat (Q), Quadratwurzel (@); Rechtsklick für alle</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Quadrat</translation>
    </message>
    <message>
        <source>Square Root</source>
        <translation>Quadratwurzel</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>This program is for solving math problems.  It is most useful for geometry.  If you notice any bugs with this program or have any suggestions please send E-Mail to %1.</source>
        <extracomment>%1 is the address for bug reports.</extracomment>
        <translation>Dieses Programm löst Mathematikaufgaben, vor allem in der Geometrie. Fehler und Vorschläge bitte per E-Mail an %1.</translation>
    </message>
    <message>
        <source>Mensuratrix</source>
        <translation>Mensuratrix</translation>
    </message>
    <message>
        <source>Pyhagorean Theorem</source>
        <extracomment>Misspelled in English on purpose, part of the program&apos;s character: translate the meaning.</extracomment>
        <translation>Satz des Pythagoras</translation>
    </message>
    <message>
        <source>Opens the Pythagorean Theorem window: the hypotenuse of a right triangle from its two legs.</source>
        <translation>Öffnet das Fenster Satz des Pythagoras: die Hypotenuse eines rechtwinkligen Dreiecks aus seinen beiden Katheten.</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Rechner</translation>
    </message>
    <message>
        <source>Opens the calculator.</source>
        <translation>Öffnet den Rechner.</translation>
    </message>
    <message>
        <source>2-D Figures</source>
        <translation>Ebene Figuren</translation>
    </message>
    <message>
        <source>Opens the Two-Dimensional Figures window: the area and circumference of a circle.</source>
        <translation>Öffnet das Fenster Ebene Figuren: Flächeninhalt und Umfang eines Kreises.</translation>
    </message>
    <message>
        <source>Conversions</source>
        <translation>Umrechnen</translation>
    </message>
    <message>
        <source>Opens the Conversions window: temperature, length and number systems.</source>
        <translation>Öffnet das Fenster Umrechnungen: Temperatur, Länge und Zahlensysteme.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Shows who made the program.</source>
        <translation>Zeigt, wer das Programm gemacht hat.</translation>
    </message>
    <message>
        <source>Distance Formula</source>
        <translation>Abstand</translation>
    </message>
    <message>
        <source>Opens the Distance window: the distance between two points, in the plane or in space.</source>
        <translation>Öffnet das Fenster Abstand: der Abstand zweier Punkte in der Ebene oder im Raum.</translation>
    </message>
    <message>
        <source>Midpoint Formulas</source>
        <translation>Mittelpunkt</translation>
    </message>
    <message>
        <source>Opens the Midpoint Formulas window: the point halfway between two points.</source>
        <translation>Öffnet das Fenster Mittelpunkt einer Strecke: der Punkt in der Mitte zwischen zwei Punkten.</translation>
    </message>
    <message>
        <source>3-D Figures</source>
        <translation>Körper</translation>
    </message>
    <message>
        <source>Opens the Three-Dimensional Figures window: the volume and surface area of a sphere.</source>
        <translation>Öffnet das Fenster Körper: Volumen und Oberfläche einer Kugel.</translation>
    </message>
    <message>
        <source>Registering Info</source>
        <translation>Registrieren</translation>
    </message>
    <message>
        <source>Opens the shareware notice.</source>
        <translation>Öffnet den Shareware-Hinweis.</translation>
    </message>
    <message>
        <source>&lt;----Please Read</source>
        <extracomment>An arrow pointing left, at the notice beside the buttons.</extracomment>
        <translation>&lt;----Bitte lesen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Closes every window and ends the program.</source>
        <translation>Schließt alle Fenster und beendet das Programm.</translation>
    </message>
</context>
<context>
    <name>Form10</name>
    <message>
        <source>Register Info</source>
        <translation>Registrierung</translation>
    </message>
    <message>
        <source>Thank you!</source>
        <translation>Vielen Dank!</translation>
    </message>
    <message>
        <source>Sure I&apos;ll register</source>
        <translation>Klar, mach ich</translation>
    </message>
    <message>
        <source>Closes this notice.</source>
        <translation>Schließt diesen Hinweis.</translation>
    </message>
    <message>
        <source>No Way</source>
        <translation>Niemals</translation>
    </message>
    <message>
        <source>Opens the author&apos;s answer.</source>
        <translation>Öffnet die Antwort des Autors.</translation>
    </message>
    <message>
        <source>Corner</source>
        <translation>Ecke</translation>
    </message>
    <message>
        <source>If you find this program useful, please send a shareware contribution of $5 to:</source>
        <extracomment>The shareware notice&apos;s joke: the author asks for a contribution of 5 dollars; the postal address follows.</extracomment>
        <translation>Wenn dir dieses Programm nützt, schick bitte einen Shareware-Beitrag von 5 $ an:</translation>
    </message>
</context>
<context>
    <name>Form11</name>
    <message>
        <source>Mensuratrix was made with %1 by %2</source>
        <extracomment>%1 is the tool the program was made with, %2 its authors.</extracomment>
        <translation>Mensuratrix wurde mit %1 von %2 gemacht</translation>
    </message>
    <message>
        <source>Bugs and Suggestions go to : %1</source>
        <extracomment>%1 is the address for bug reports.</extracomment>
        <translation>Fehler und Vorschläge an: %1</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Version : beta 5</source>
        <translation>Version: Beta 5</translation>
    </message>
    <message>
        <source>Released : Wednesday , September 11th, 1996</source>
        <translation>Erschienen: Mittwoch, 11. September 1996</translation>
    </message>
    <message>
        <source>Whatever</source>
        <extracomment>The About window&apos;s close button: a shrug.</extracomment>
        <translation>Egal</translation>
    </message>
    <message>
        <source>Closes this window.</source>
        <translation>Schließt dieses Fenster.</translation>
    </message>
    <message>
        <source>C++ and Qt</source>
        <translation>C++ und Qt</translation>
    </message>
    <message>
        <source>The Mensuratrix authors</source>
        <extracomment>The program&apos;s authors, as they stand for %2 in &quot;Mensuratrix was made with %1 by %2&quot;.</extracomment>
        <translation>den Mensuratrix-Autoren</translation>
    </message>
</context>
<context>
    <name>Form12</name>
    <message>
        <source>THE PASSWORD PLEASE!!!</source>
        <translation>DAS PASSWORT BITTE!!!</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>Form13</name>
    <message>
        <source>Backdoor</source>
        <translation>Hintertür</translation>
    </message>
    <message>
        <source>Welcome Master</source>
        <translation>Willkommen, Meister</translation>
    </message>
    <message>
        <source>If u aren&apos;t Brox then u found the secret backdoor</source>
        <translation>Wenn du nicht Brox bist, hast du die geheime Hintertür gefunden</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>Form14</name>
    <message>
        <source>U didn&apos;t enter the right Password</source>
        <translation>Du hast nicht das richtige Passwort eingegeben</translation>
    </message>
    <message>
        <source>DIE SCUM</source>
        <translation>STIRB, ABSCHAUM</translation>
    </message>
    <message>
        <source>STUPID MORON DON&quot;T EVER DO THAT AGAIN</source>
        <translation>DUMMER IDIOT, MACH DAS NIE WIEDER</translation>
    </message>
    <message>
        <source>U SUCK</source>
        <translation>DU NERVST</translation>
    </message>
    <message>
        <source>DIE DIE DIE</source>
        <translation>STIRB STIRB STIRB</translation>
    </message>
</context>
<context>
    <name>Form15</name>
    <message>
        <source>Lamer</source>
        <extracomment>The title of the window that mocks a user who will not pay for the shareware.</extracomment>
        <translation>Geizhals</translation>
    </message>
    <message>
        <source>Are u REALLY that CHEAP ?</source>
        <translation>Bist du WIRKLICH so GEIZIG?</translation>
    </message>
    <message>
        <source>Up Yours!</source>
        <translation>Leck mich!</translation>
    </message>
    <message>
        <source>You must be </source>
        <translation>Du bist wohl </translation>
    </message>
    <message>
        <source>powered by HATE</source>
        <translation>angetrieben von HASS</translation>
    </message>
    <message>
        <source>Now lets try AGAIN</source>
        <translation>Jetzt NOCH EINMAL</translation>
    </message>
    <message>
        <source>Closes this window.</source>
        <translation>Schließt dieses Fenster.</translation>
    </message>
</context>
<context>
    <name>Form16</name>
    <message>
        <source>If u found this little secret then u must be c00l !!!</source>
        <translation>Wenn du dieses kleine Geheimnis gefunden hast, musst du c00l sein!!!</translation>
    </message>
</context>
<context>
    <name>Form17</name>
    <message>
        <source>Three-Dimensional Figures</source>
        <translation>Körper</translation>
    </message>
    <message>
        <source>Volume and Surface Area of a Sphere</source>
        <translation>Volumen und Oberfläche einer Kugel</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>Type the radius of the sphere, then press Enter to compute its volume and surface area.</source>
        <translation>Den Radius der Kugel eingeben, dann die Eingabetaste drücken: Volumen und Oberfläche werden berechnet.</translation>
    </message>
    <message>
        <source>Volume Equals</source>
        <translation>Volumen =</translation>
    </message>
    <message>
        <source>Surface Area Equals</source>
        <translation>Oberfläche =</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Closes this window.</source>
        <translation>Schließt dieses Fenster.</translation>
    </message>
</context>
<context>
    <name>Form18</name>
    <message>
        <source>Two-Dimensional Figures</source>
        <translation>Ebene Figuren</translation>
    </message>
    <message>
        <source>Area and Circumference of a Circle</source>
        <translation>Flächeninhalt und Umfang eines Kreises</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>Dreiecke</translation>
    </message>
    <message>
        <source>Area of Trapizoids, Parallelograms, and Rhombuses</source>
        <extracomment>&quot;Trapizoids&quot; is misspelled in English on purpose: translate the meaning.</extracomment>
        <translation>Fläche von Trapezen, Parallelogrammen, Rauten</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Closes this window.</source>
        <translation>Schließt dieses Fenster.</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>Type the radius of the circle, then press Enter to compute its area and circumference.</source>
        <translation>Den Radius des Kreises eingeben, dann die Eingabetaste drücken: Flächeninhalt und Umfang werden berechnet.</translation>
    </message>
    <message>
        <source>Area Equals</source>
        <translation>Fläche =</translation>
    </message>
    <message>
        <source>Circumference Equals</source>
        <translation>Umfang =</translation>
    </message>
    <message>
        <source>Still in development</source>
        <translation>Noch in Arbeit</translation>
    </message>
    <message>
        <source>Still in Development</source>
        <translation>Noch in Arbeit</translation>
    </message>
    <message>
        <source>Trapizoids</source>
        <translation>Trapeze</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Still in development: the trapezoid area is not computed yet.</source>
        <translation>Noch in Arbeit: die Fläche des Trapezes wird noch nicht berechnet.</translation>
    </message>
    <message>
        <source>First base length</source>
        <translation>Erste Grundseite</translation>
    </message>
    <message>
        <source>Other base length</source>
        <translation>Zweite Grundseite</translation>
    </message>
    <message>
        <source>Trapozoid Area Equals</source>
        <translation>Trapezfläche =</translation>
    </message>
    <message>
        <source>Still in development: no trapezoid area is written here yet.</source>
        <translation>Noch in Arbeit: hier steht noch keine Trapezfläche.</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>Pythagorean Theorem</source>
        <translation>Satz des Pythagoras</translation>
    </message>
    <message>
        <source>One Leg</source>
        <translation>Eine Kathete</translation>
    </message>
    <message>
        <source>Other Leg</source>
        <translation>Andere Kathete</translation>
    </message>
    <message>
        <source>Hypotenuse</source>
        <translation>Hypotenuse</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Closes this window.</source>
        <translation>Schließt dieses Fenster.</translation>
    </message>
    <message>
        <source>SECRET</source>
        <extracomment>A hidden button that leads to a secret message.</extracomment>
        <translation>GEHEIM</translation>
    </message>
    <message>
        <source>Type the length of one leg of the right triangle, or press Ctrl+Enter to compute it from the other leg and the hypotenuse.</source>
        <translation>Die Länge einer Kathete des rechtwinkligen Dreiecks eingeben, oder Strg+Eingabe drücken: sie wird aus der anderen Kathete und der Hypotenuse berechnet.</translation>
    </message>
    <message>
        <source>Type the length of the other leg, then press Enter to compute the hypotenuse. Ctrl+Enter computes this leg from the first leg and the hypotenuse.</source>
        <translation>Die Länge der anderen Kathete eingeben, dann die Eingabetaste drücken: die Hypotenuse wird berechnet. Strg+Eingabe berechnet diese Kathete aus der ersten Kathete und der Hypotenuse.</translation>
    </message>
    <message>
        <source>Press Ctrl+Enter to compute the hypotenuse from the two legs.</source>
        <translation>Strg+Eingabe drücken: die Hypotenuse wird aus den beiden Katheten berechnet.</translation>
    </message>
    <message>
        <source>Compute This Side</source>
        <translation>Diese Seite berechnen</translation>
    </message>
</context>
<context>
    <name>Form4</name>
    <message>
        <source>Distance</source>
        <translation>Abstand</translation>
    </message>
    <message>
        <source>Distance between two points</source>
        <translation>Abstand zweier Punkte</translation>
    </message>
    <message>
        <source>Type the x coordinate of the first point.</source>
        <translation>Die x-Koordinate des ersten Punktes eingeben.</translation>
    </message>
    <message>
        <source>Type the y coordinate of the first point.</source>
        <translation>Die y-Koordinate des ersten Punktes eingeben.</translation>
    </message>
    <message>
        <source>Type the z coordinate of the first point (for the distance in space).</source>
        <translation>Die z-Koordinate des ersten Punktes eingeben (für den Abstand im Raum).</translation>
    </message>
    <message>
        <source>Type the x coordinate of the second point.</source>
        <translation>Die x-Koordinate des zweiten Punktes eingeben.</translation>
    </message>
    <message>
        <source>Type the y coordinate of the second point, then press Enter to compute the distance in the plane (the z boxes are not used).</source>
        <translation>Die y-Koordinate des zweiten Punktes eingeben, dann die Eingabetaste drücken: der Abstand in der Ebene wird berechnet (die z-Felder bleiben unbeachtet).</translation>
    </message>
    <message>
        <source>Type the z coordinate of the second point, then press Enter to compute the distance in space.</source>
        <translation>Die z-Koordinate des zweiten Punktes eingeben, dann die Eingabetaste drücken: der Abstand im Raum wird berechnet.</translation>
    </message>
    <message>
        <source>Distance Equals</source>
        <translation>Abstand =</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Closes this window.</source>
        <translation>Schließt dieses Fenster.</translation>
    </message>
</context>
<context>
    <name>Form6</name>
    <message>
        <source>Conversions</source>
        <translation>Umrechnungen</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Opens the Temperature window and closes this one.</source>
        <translation>Öffnet das Fenster Temperatur und schließt dieses.</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Opens the Length window and closes this one.</source>
        <translation>Öffnet das Fenster Länge und schließt dieses.</translation>
    </message>
    <message>
        <source>Oct, hex, and decimal</source>
        <translation>Oktal, hex und dezimal</translation>
    </message>
    <message>
        <source>Opens the Number System window and closes this one.</source>
        <translation>Öffnet das Fenster Zahlensysteme und schließt dieses.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Closes this window.</source>
        <translation>Schließt dieses Fenster.</translation>
    </message>
</context>
<context>
    <name>Form7</name>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation>Celsius</translation>
    </message>
    <message>
        <source>Type a temperature in degrees Celsius, then press Enter to compute it in Fahrenheit.</source>
        <translation>Eine Temperatur in Grad Celsius eingeben, dann die Eingabetaste drücken: sie wird in Fahrenheit umgerechnet.</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>Fahrenheit</translation>
    </message>
    <message>
        <source>Type a temperature in degrees Fahrenheit, then press Enter to compute it in Celsius.</source>
        <translation>Eine Temperatur in Grad Fahrenheit eingeben, dann die Eingabetaste drücken: sie wird in Celsius umgerechnet.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Closes this window.</source>
        <translation>Schließt dieses Fenster.</translation>
    </message>
</context>
<context>
    <name>Form8</name>
    <message>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Customary</source>
        <extracomment>The frame of the US customary units: inches, feet, yards, miles.</extracomment>
        <translation>Angloamerikanisch</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Metrisch</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Closes this window.</source>
        <translation>Schließt dieses Fenster.</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Zoll</translation>
    </message>
    <message>
        <source>Type a length in inches, then press Enter to compute it in the seven other units.</source>
        <translation>Eine Länge in Zoll eingeben, dann die Eingabetaste drücken: sie wird in die sieben anderen Einheiten umgerechnet.</translation>
    </message>
    <message>
        <source>Feet</source>
        <translation>Fuß</translation>
    </message>
    <message>
        <source>Type a length in feet, then press Enter to compute it in the seven other units.</source>
        <translation>Eine Länge in Fuß eingeben, dann die Eingabetaste drücken: sie wird in die sieben anderen Einheiten umgerechnet.</translation>
    </message>
    <message>
        <source>Yards</source>
        <translation>Yard</translation>
    </message>
    <message>
        <source>Type a length in yards, then press Enter to compute it in the seven other units.</source>
        <translation>Eine Länge in Yard eingeben, dann die Eingabetaste drücken: sie wird in die sieben anderen Einheiten umgerechnet.</translation>
    </message>
    <message>
        <source>Miles</source>
        <translation>Meilen</translation>
    </message>
    <message>
        <source>Type a length in miles, then press Enter to compute it in the seven other units.</source>
        <translation>Eine Länge in Meilen eingeben, dann die Eingabetaste drücken: sie wird in die sieben anderen Einheiten umgerechnet.</translation>
    </message>
    <message>
        <source>Millimeters</source>
        <translation>Millimeter</translation>
    </message>
    <message>
        <source>Type a length in millimeters, then press Enter to compute it in the seven other units.</source>
        <translation>Eine Länge in Millimetern eingeben, dann die Eingabetaste drücken: sie wird in die sieben anderen Einheiten umgerechnet.</translation>
    </message>
    <message>
        <source>Centimeters</source>
        <translation>Zentimeter</translation>
    </message>
    <message>
        <source>Type a length in centimeters, then press Enter to compute it in the seven other units.</source>
        <translation>Eine Länge in Zentimetern eingeben, dann die Eingabetaste drücken: sie wird in die sieben anderen Einheiten umgerechnet.</translation>
    </message>
    <message>
        <source>Meters</source>
        <translation>Meter</translation>
    </message>
    <message>
        <source>Type a length in meters, then press Enter to compute it in the seven other units.</source>
        <translation>Eine Länge in Metern eingeben, dann die Eingabetaste drücken: sie wird in die sieben anderen Einheiten umgerechnet.</translation>
    </message>
    <message>
        <source>Kilometers</source>
        <translation>Kilometer</translation>
    </message>
    <message>
        <source>Type a length in kilometers, then press Enter to compute it in the seven other units.</source>
        <translation>Eine Länge in Kilometern eingeben, dann die Eingabetaste drücken: sie wird in die sieben anderen Einheiten umgerechnet.</translation>
    </message>
</context>
<context>
    <name>Form9</name>
    <message>
        <source>Midpoint Formulas</source>
        <translation>Mittelpunkt einer Strecke</translation>
    </message>
    <message>
        <source>Midpoint formula in 2D</source>
        <translation>Mittelpunkt in der Ebene</translation>
    </message>
    <message>
        <source>For segment with endpoints (a,b) and (c,d)</source>
        <translation>Strecke von (a,b) bis (c,d)</translation>
    </message>
    <message>
        <source>Endpoint (a)</source>
        <translation>Endpunkt (a)</translation>
    </message>
    <message>
        <source>Type the x coordinate of the first endpoint.</source>
        <translation>Die x-Koordinate des ersten Endpunktes eingeben.</translation>
    </message>
    <message>
        <source>Endpoint (b)</source>
        <translation>Endpunkt (b)</translation>
    </message>
    <message>
        <source>Type the y coordinate of the first endpoint.</source>
        <translation>Die y-Koordinate des ersten Endpunktes eingeben.</translation>
    </message>
    <message>
        <source>Endpoint (c)</source>
        <translation>Endpunkt (c)</translation>
    </message>
    <message>
        <source>Type the x coordinate of the second endpoint.</source>
        <translation>Die x-Koordinate des zweiten Endpunktes eingeben.</translation>
    </message>
    <message>
        <source>Endpoint (d)</source>
        <translation>Endpunkt (d)</translation>
    </message>
    <message>
        <source>Type the y coordinate of the second endpoint, then press Enter to compute the midpoint.</source>
        <translation>Die y-Koordinate des zweiten Endpunktes eingeben, dann die Eingabetaste drücken: der Mittelpunkt wird berechnet.</translation>
    </message>
    <message>
        <source>Midpoint Equals</source>
        <translation>Mittelpunkt =</translation>
    </message>
    <message>
        <source>Midpoint x</source>
        <translation>Mittelpunkt x</translation>
    </message>
    <message>
        <source>Midpoint y</source>
        <translation>Mittelpunkt y</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Closes this window.</source>
        <translation>Schließt dieses Fenster.</translation>
    </message>
    <message>
        <source>,</source>
        <comment>between the coordinates of a point</comment>
        <extracomment>Between the midpoint&apos;s two coordinates, &quot;( 1.5 , 2 )&quot;: beside a decimal comma write what your schools write between coordinates (&quot;|&quot;, &quot;;&quot;).</extracomment>
        <translation>|</translation>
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
        <translation>Aufruf: mensuratrix [OPTION]...
Schulmathematik, vor allem Geometrie: ein Hauptmenü und kleine Fenster für den
Satz des Pythagoras, Abstände und Mittelpunkte, Kreise und Kugeln, einen
Taschenrechner und das Umrechnen von Temperaturen, Längen und Zahlensystemen.
</translation>
    </message>
    <message>
        <source>Without options the program opens its main menu, and each of its buttons opens
one window. Type the numbers you know and press Enter in the box that computes.
</source>
        <translation>Ohne Optionen öffnet das Programm sein Hauptmenü; jede seiner Schaltflächen
öffnet ein Fenster. Die bekannten Zahlen eingeben und im Feld, das rechnet,
die Eingabetaste drücken.
</translation>
    </message>
    <message>
        <source>  -h, --help     display this help and exit
      --version  output version information and exit
</source>
        <translation>  -h, --help     diese Hilfe anzeigen und beenden
      --version  Versionsinformation anzeigen und beenden
</translation>
    </message>
    <message>
        <source>The options of every Qt program work too, for example -platform NAME (xcb,
wayland), -style NAME and -reverse.
</source>
        <translation>Die Optionen jedes Qt-Programms gelten auch, zum Beispiel -platform NAME (xcb,
wayland), -style NAME und -reverse.
</translation>
    </message>
    <message>
        <source>Every window is described in %1.
</source>
        <extracomment>%1 is the path of the installed user&apos;s guide.</extracomment>
        <translation>Jedes Fenster ist in der Hilfe des Programms beschrieben: F1 in jedem Fenster.
</translation>
    </message>
    <message>
        <source>Report bugs to: %1
</source>
        <extracomment>%1 is the address for bug reports.</extracomment>
        <translation>Fehler melden an: %1
</translation>
    </message>
    <message>
        <source>Exit status:
 0  if OK,
 1  if no window can open: no display, or one that does not answer,
 2  if an option or an argument is not known.
</source>
        <translation>Rückgabewert:
 0  wenn alles in Ordnung ist,
 1  wenn sich kein Fenster öffnen kann: keine Anzeige, oder eine, die nicht
    antwortet,
 2  wenn eine Option oder ein Argument unbekannt ist.
</translation>
    </message>
</context>
<context>
    <name>calculator::CalcEngine</name>
    <message>
        <source>Can&apos;t divide by zero</source>
        <translation>Durch null kann man nicht teilen</translation>
    </message>
    <message>
        <source>The result is too large</source>
        <translation>Das Ergebnis ist zu groß</translation>
    </message>
    <message>
        <source>The clipboard does not hold a number</source>
        <translation>In der Zwischenablage steht keine Zahl</translation>
    </message>
    <message>
        <source>The result is too small to compute exactly</source>
        <translation>Das Ergebnis ist zu klein, um genau gerechnet zu werden</translation>
    </message>
    <message>
        <source>A number is too small to compute exactly</source>
        <translation>Eine Zahl ist zu klein, um genau gerechnet zu werden</translation>
    </message>
    <message>
        <source>The number on the clipboard is too long to paste</source>
        <translation>Die Zahl in der Zwischenablage ist zu lang zum Einfügen</translation>
    </message>
    <message>
        <source>The number on the clipboard is too large</source>
        <translation>Die Zahl in der Zwischenablage ist zu groß</translation>
    </message>
    <message>
        <source>The number on the clipboard is too small to compute exactly</source>
        <translation>Die Zahl in der Zwischenablage ist zu klein, um genau gerechnet zu werden</translation>
    </message>
    <message>
        <source>Can&apos;t take the square root of a negative number</source>
        <translation>Die Quadratwurzel einer negativen Zahl gibt es nicht</translation>
    </message>
</context>
<context>
    <name>calculator::Tape</name>
    <message>
        <source>can&apos;t divide by zero</source>
        <extracomment>After a refused division on the calculator&apos;s tape: &quot;7 ÷ 0: can&apos;t divide by zero&quot;.</extracomment>
        <translation>durch null kann man nicht teilen</translation>
    </message>
    <message>
        <source>the result is too large</source>
        <translation>das Ergebnis ist zu groß</translation>
    </message>
    <message>
        <source>can&apos;t take the square root of a negative number</source>
        <translation>die Quadratwurzel einer negativen Zahl gibt es nicht</translation>
    </message>
    <message>
        <source>the result is too small to compute exactly</source>
        <translation>das Ergebnis ist zu klein, um genau gerechnet zu werden</translation>
    </message>
    <message>
        <source>a number is too small to compute exactly</source>
        <translation>eine Zahl ist zu klein, um genau gerechnet zu werden</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 = %2</source>
        <translation>%1 = %2</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>A percent on the calculator&apos;s tape: &quot;50% = 0.5&quot;.</extracomment>
        <translation>%1 %</translation>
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
        <translation>Zoll</translation>
    </message>
    <message>
        <source>Feet</source>
        <translation>Fuß</translation>
    </message>
    <message>
        <source>Yards</source>
        <translation>Yard</translation>
    </message>
    <message>
        <source>Miles</source>
        <translation>Meilen</translation>
    </message>
    <message>
        <source>Millimeters</source>
        <translation>Millimeter</translation>
    </message>
    <message>
        <source>Centimeters</source>
        <translation>Zentimeter</translation>
    </message>
    <message>
        <source>Meters</source>
        <translation>Meter</translation>
    </message>
    <message>
        <source>Kilometers</source>
        <translation>Kilometer</translation>
    </message>
    <message>
        <source>%1 = %2 × %3 = %4 × %3 = %5</source>
        <translation>%1 = %2 · %3 = %4 · %3 = %5</translation>
    </message>
    <message>
        <source>%1 = %2 ÷ %3 = %4 ÷ %3 = %5</source>
        <translation>%1 = %2 : %3 = %4 : %3 = %5</translation>
    </message>
</context>
<context>
    <name>conversions::NumberSystem</name>
    <message>
        <source>octal</source>
        <translation>oktal</translation>
    </message>
    <message>
        <source>hexadecimal</source>
        <translation>hexadezimal</translation>
    </message>
    <message>
        <source>decimal</source>
        <translation>dezimal</translation>
    </message>
    <message>
        <source>Only whole numbers from -2147483648 to 2147483647 can be shown in %1. The number stays as it is.</source>
        <extracomment>%1 is the name of the number system: octal, decimal or hexadecimal.</extracomment>
        <translation>Nur ganze Zahlen von -2147483648 bis 2147483647 lassen sich %1 darstellen. Die Zahl bleibt, wie sie ist.</translation>
    </message>
    <message>
        <source>An octal number goes up to 37777777777. The box keeps its number.</source>
        <translation>Eine Oktalzahl geht bis 37777777777. Das Feld behält seine Zahl.</translation>
    </message>
    <message>
        <source>A hexadecimal number has at most 8 digits, up to FFFFFFFF. The box keeps its number.</source>
        <translation>Eine Hexadezimalzahl hat höchstens 8 Stellen, bis FFFFFFFF. Das Feld behält seine Zahl.</translation>
    </message>
    <message>
        <source>The number is too large. The box keeps its number.</source>
        <translation>Die Zahl ist zu groß. Das Feld behält seine Zahl.</translation>
    </message>
</context>
<context>
    <name>conversions::TemperatureWorking</name>
    <message>
        <source>°F = °C × %2 ÷ %3 + %4 = %1 × %2 ÷ %3 + %4 = %5</source>
        <extracomment>Celsius to Fahrenheit: %1 the Celsius value, %2 9, %3 5, %4 32, %5 the result.</extracomment>
        <translation>°F = °C · %2 : %3 + %4 = %1 · %2 : %3 + %4 = %5</translation>
    </message>
    <message>
        <source>°C = (°F − %2) × %3 ÷ %4 = (%1 − %2) × %3 ÷ %4 = %5</source>
        <extracomment>Fahrenheit to Celsius: %1 the Fahrenheit value, %2 32, %3 5, %4 9, %5 the result.</extracomment>
        <translation>°C = (°F − %2) · %3 : %4 = (%1 − %2) · %3 : %4 = %5</translation>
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
        <translation>%1 und %2</translation>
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
        <translation>Keine Figur: Die Zahl im Feld „%1“ ist zu groß zum Zeichnen.</translation>
    </message>
    <message>
        <source>No figure: the numbers are too large to draw.</source>
        <translation>Keine Figur: Die Zahlen sind zu groß zum Zeichnen.</translation>
    </message>
    <message>
        <source>Type %1.</source>
        <extracomment>What the figure asks for: %1 names the boxes without a number (&quot;One Leg&quot;).</extracomment>
        <translation>Bitte %1 eingeben.</translation>
    </message>
    <message>
        <source>drawn not to scale until every box holds a number</source>
        <translation>nicht maßstabsgetreu gezeichnet, bis in jedem Feld eine Zahl steht</translation>
    </message>
    <message>
        <source>Right triangle with legs %1 and %2 and hypotenuse %3</source>
        <translation>Rechtwinkliges Dreieck mit den Katheten %1 und %2 und der Hypotenuse %3</translation>
    </message>
    <message>
        <source>no triangle to draw: both legs are 0</source>
        <translation>kein Dreieck zu zeichnen: beide Katheten sind 0</translation>
    </message>
    <message>
        <source>drawn not to scale: with a leg of 0 the triangle is flat</source>
        <translation>nicht maßstabsgetreu gezeichnet: mit einer Kathete 0 ist das Dreieck flach</translation>
    </message>
    <message>
        <source>drawn not to scale: one leg is more than %1 times the other</source>
        <translation>nicht maßstabsgetreu gezeichnet: eine Kathete ist mehr als %1-mal so lang wie die andere</translation>
    </message>
    <message>
        <source>drawn to scale</source>
        <translation>maßstabsgetreu gezeichnet</translation>
    </message>
    <message>
        <source>Points %1 and %2 in the plane at distance %3</source>
        <translation>Punkte %1 und %2 in der Ebene im Abstand %3</translation>
    </message>
    <message>
        <source>%1, with horizontal leg %2 and vertical leg %3</source>
        <translation>%1, mit waagerechter Kathete %2 und senkrechter Kathete %3</translation>
    </message>
    <message>
        <source>drawn not to scale: one leg is more than %1 times the other, so each axis has a scale of its own</source>
        <translation>nicht maßstabsgetreu gezeichnet: eine Kathete ist mehr als %1-mal so lang wie die andere, daher hat jede Achse ihren eigenen Maßstab</translation>
    </message>
    <message>
        <source>No segment to draw: the two points coincide.</source>
        <translation>Keine Strecke zu zeichnen: Die beiden Punkte fallen zusammen.</translation>
    </message>
    <message>
        <source>The points lie on one vertical line: the horizontal leg is 0.</source>
        <translation>Die Punkte liegen auf einer senkrechten Geraden: Die waagerechte Kathete ist 0.</translation>
    </message>
    <message>
        <source>The points lie on one horizontal line: the vertical leg is 0.</source>
        <translation>Die Punkte liegen auf einer waagerechten Geraden: Die senkrechte Kathete ist 0.</translation>
    </message>
    <message>
        <source>Box with opposite corners %1 and %2 and diagonal %3</source>
        <translation>Quader mit den gegenüberliegenden Ecken %1 und %2 und der Raumdiagonale %3</translation>
    </message>
    <message>
        <source>%1, its edges %2, %3 and %4</source>
        <translation>%1, seine Kanten %2, %3 und %4</translation>
    </message>
    <message>
        <source>no box to draw: the two points coincide</source>
        <translation>kein Quader zu zeichnen: die beiden Punkte fallen zusammen</translation>
    </message>
    <message>
        <source>drawn not to scale in an oblique view: with two edges 0 the box is a segment</source>
        <translation>nicht maßstabsgetreu im Schrägbild gezeichnet: mit zwei Kanten 0 ist der Quader eine Strecke</translation>
    </message>
    <message>
        <source>drawn not to scale in an oblique view: with an edge 0 the box is flat</source>
        <translation>nicht maßstabsgetreu im Schrägbild gezeichnet: mit einer Kante 0 ist der Quader flach</translation>
    </message>
    <message>
        <source>drawn not to scale in an oblique view: one edge is more than %1 times another</source>
        <translation>nicht maßstabsgetreu im Schrägbild gezeichnet: eine Kante ist mehr als %1-mal so lang wie eine andere</translation>
    </message>
    <message>
        <source>drawn to scale in an oblique view</source>
        <translation>maßstabsgetreu im Schrägbild gezeichnet</translation>
    </message>
    <message>
        <source>Segment from %1 to %2 with its midpoint %3 halving it</source>
        <translation>Strecke von %1 bis %2, die ihr Mittelpunkt %3 halbiert</translation>
    </message>
    <message>
        <source>No segment to draw: the two endpoints coincide.</source>
        <translation>Keine Strecke zu zeichnen: Die beiden Endpunkte fallen zusammen.</translation>
    </message>
    <message>
        <source>Circle with radius %1, area %2 and circumference %3</source>
        <translation>Kreis mit dem Radius %1, dem Flächeninhalt %2 und dem Umfang %3</translation>
    </message>
    <message>
        <source>no circle to draw: with radius 0 the circle is a single point</source>
        <translation>kein Kreis zu zeichnen: mit dem Radius 0 ist der Kreis ein einzelner Punkt</translation>
    </message>
    <message>
        <source>Sphere with radius %1, volume %2 and surface area %3</source>
        <translation>Kugel mit dem Radius %1, dem Volumen %2 und der Oberfläche %3</translation>
    </message>
    <message>
        <source>no sphere to draw: with radius 0 the sphere is a single point</source>
        <translation>keine Kugel zu zeichnen: mit dem Radius 0 ist die Kugel ein einzelner Punkt</translation>
    </message>
    <message>
        <source>A</source>
        <comment>the letter of a circle&apos;s area in A = π·r²</comment>
        <translation>A</translation>
    </message>
    <message>
        <source>C</source>
        <comment>the letter of a circle&apos;s circumference in C = 2·π·r</comment>
        <translation>u</translation>
    </message>
    <message>
        <source>V</source>
        <comment>the letter of a sphere&apos;s volume in V = (4 ÷ 3)·π·r³</comment>
        <translation>V</translation>
    </message>
    <message>
        <source>S</source>
        <comment>the letter of a sphere&apos;s surface area in S = 4·π·r²</comment>
        <translation>O</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the coordinates of a point</comment>
        <extracomment>Between the coordinates of a point on a figure: &quot;(1.5, 2)&quot;. Beside a decimal comma write what your schools write, &quot;(1,5 | 2)&quot; or &quot;(1,5 ; 2)&quot;.</extracomment>
        <translation> | </translation>
    </message>
    <message>
        <source>%1 ≈ %2</source>
        <extracomment>An angle on a figure rounded for it: its letter and its value (&quot;α ≈ 36.87°&quot;).</extracomment>
        <translation>%1 ≈ %2</translation>
    </message>
    <message>
        <source>Area A = %1, perimeter P = %2.</source>
        <extracomment>Under the right triangle&apos;s figure: %1 its area, %2 its perimeter.</extracomment>
        <translation>Flächeninhalt A = %1, Umfang u = %2.</translation>
    </message>
    <message>
        <source>Angles %1 and %2.</source>
        <extracomment>Under the right triangle&apos;s figure: %1 and %2 its acute angles (&quot;α ≈ 36.87°&quot;).</extracomment>
        <translation>Winkel %1 und %2.</translation>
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
        <translation>M</translation>
    </message>
</context>
<context>
    <name>figure::FigureView</name>
    <message>
        <source>Figure</source>
        <translation>Figur</translation>
    </message>
    <message>
        <source>Copy Figure</source>
        <translation>Figur kopieren</translation>
    </message>
    <message>
        <source>Save Figure…</source>
        <translation>Figur speichern…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
</context>
<context>
    <name>figure::FigureWindow</name>
    <message>
        <source>%1 - Figure</source>
        <extracomment>The figure window&apos;s title: the caption of the window whose figure it shows.</extracomment>
        <translation>%1 - Figur</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG-Bild (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>SVG-Zeichnung (*.svg)</translation>
    </message>
    <message>
        <source>Save Figure</source>
        <translation>Figur speichern</translation>
    </message>
    <message>
        <source>%1 - Figure.png</source>
        <translation>%1 - Figur.png</translation>
    </message>
    <message>
        <source>Show Figure</source>
        <translation>Figur zeigen</translation>
    </message>
    <message>
        <source>Press F2 to see the figure.</source>
        <extracomment>Added to the tooltips of the geometry windows&apos; boxes.</extracomment>
        <translation>Mit F2 erscheint die Figur.</translation>
    </message>
    <message>
        <source>The figure could not be written to %1: %2.</source>
        <extracomment>%1 is the file, %2 why it could not be written (&quot;the disk is full&quot;).</extracomment>
        <translation>Die Figur konnte nicht nach %1 geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>Figure copied</source>
        <translation>Figur kopiert</translation>
    </message>
    <message>
        <source>Saved %1 in %2</source>
        <extracomment>Said once the figure is saved: %1 is the file&apos;s name, %2 its folder&apos;s.</extracomment>
        <translation>%1 in %2 gespeichert</translation>
    </message>
</context>
<context>
    <name>figure::Painter</name>
    <message>
        <source>Too small to draw: make the window larger.</source>
        <extracomment>In place of a figure whose window is too small for it.</extracomment>
        <translation>Zu klein zum Zeichnen: bitte das Fenster vergrößern.</translation>
    </message>
</context>
<context>
    <name>files::WholeFile</name>
    <message>
        <source>the disk is full</source>
        <translation>der Datenträger ist voll</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>die Datei konnte nicht geschrieben werden</translation>
    </message>
</context>
<context>
    <name>frmNumber</name>
    <message>
        <source>Number System</source>
        <translation>Zahlensysteme</translation>
    </message>
    <message>
        <source>Enter a number:</source>
        <translation>Eine Zahl eingeben:</translation>
    </message>
    <message>
        <source>Type a whole number with the digits of the chosen number system; it is read as you type, no Enter needed.</source>
        <translation>Eine ganze Zahl mit den Ziffern des gewählten Zahlensystems eingeben; sie wird beim Tippen gelesen, die Eingabetaste ist nicht nötig.</translation>
    </message>
    <message>
        <source>Use &amp;octal</source>
        <translation>&amp;Oktal</translation>
    </message>
    <message>
        <source>Shows the number in octal, with the digits 0 to 7.</source>
        <translation>Zeigt die Zahl im Oktalsystem, mit den Ziffern 0 bis 7.</translation>
    </message>
    <message>
        <source>Use &amp;decimal</source>
        <translation>&amp;Dezimal</translation>
    </message>
    <message>
        <source>Shows the number in decimal, with the digits 0 to 9.</source>
        <translation>Zeigt die Zahl im Dezimalsystem, mit den Ziffern 0 bis 9.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Closes this window.</source>
        <translation>Schließt dieses Fenster.</translation>
    </message>
    <message>
        <source>Use &amp;hexadecimal</source>
        <translation>&amp;Hexadezimal</translation>
    </message>
    <message>
        <source>Shows the number in hexadecimal, with the digits 0 to 9 and A to F.</source>
        <translation>Zeigt die Zahl im Hexadezimalsystem, mit den Ziffern 0 bis 9 und A bis F.</translation>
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
        <translation>x = (a + c) : %3 = (%1 + %2) : %3 = %4 : %3 = %5</translation>
    </message>
    <message>
        <source>y = (b + d) ÷ %3 = (%1 + %2) ÷ %3 = %4 ÷ %3 = %5</source>
        <extracomment>The midpoint&apos;s y from the endpoints&apos; b and d: %1 b, %2 d, %3 2, %4 b + d, %5 the result.</extracomment>
        <translation>y = (b + d) : %3 = (%1 + %2) : %3 = %4 : %3 = %5</translation>
    </message>
    <message>
        <source>A = π·r² = %1 × %2² = %3</source>
        <extracomment>The area A of a circle of radius r: %1 the program&apos;s value of pi, %2 the radius.</extracomment>
        <translation>A = π · r² = %1 · %2² = %3</translation>
    </message>
    <message>
        <source>C = %1·π·r = %1 × %2 × %3 = %4</source>
        <extracomment>The circumference C of a circle of radius r: %1 2, %2 the program&apos;s value of pi, %3 the radius.</extracomment>
        <translation>u = %1 · π · r = %1 · %2 · %3 = %4</translation>
    </message>
    <message>
        <source>V = (%1 ÷ %2)·π·r³ = (%1 ÷ %2) × %3 × %4³ = %5</source>
        <extracomment>The volume V of a sphere of radius r: %1 4, %2 3, %3 the program&apos;s value of pi, %4 the radius.</extracomment>
        <translation>V = (%1 : %2) · π · r³ = (%1 : %2) · %3 · %4³ = %5</translation>
    </message>
    <message>
        <source>S = %1·π·r² = %1 × %2 × %3² = %4</source>
        <extracomment>The surface area S of a sphere of radius r: %1 4, %2 the program&apos;s value of pi, %3 the radius.</extracomment>
        <translation>O = %1 · π · r² = %1 · %2 · %3² = %4</translation>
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
        <translation>x = (a + c) : %3 = (%1 + %2) : %3 = %1 : %3 + %2 : %3 = %4 + %5 = %6</translation>
    </message>
    <message>
        <source>y = (b + d) ÷ %3 = (%1 + %2) ÷ %3 = %1 ÷ %3 + %2 ÷ %3 = %4 + %5 = %6</source>
        <extracomment>The midpoint&apos;s y from endpoints whose sum a double cannot hold: %1 b, %2 d, %3 2, %4 b ÷ 2, %5 d ÷ 2, %6 the result.</extracomment>
        <translation>y = (b + d) : %3 = (%1 + %2) : %3 = %1 : %3 + %2 : %3 = %4 + %5 = %6</translation>
    </message>
    <message>
        <source>The hypotenuse must be longer than the leg: %1 is not longer than %2.</source>
        <extracomment>%1 is the hypotenuse, %2 the leg, as their boxes show them.</extracomment>
        <translation>Die Hypotenuse muss länger als die Kathete sein: %1 ist nicht länger als %2.</translation>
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
        <translation>A = a · b : %3 = %1 · %2 : %3 = %4</translation>
    </message>
    <message>
        <source>P = a + b + c = %1 + %2 + %3 = %4</source>
        <extracomment>The perimeter P of a triangle with sides a, b and c: %1 to %3 the sides.</extracomment>
        <translation>u = a + b + c = %1 + %2 + %3 = %4</translation>
    </message>
    <message>
        <source>α = tan⁻¹(a ÷ b) = tan⁻¹(%1 ÷ %2) = %3°</source>
        <extracomment>The angle α opposite the leg a, in degrees: %1 a, %2 b.</extracomment>
        <translation>α = tan⁻¹(a : b) = tan⁻¹(%1 : %2) = %3°</translation>
    </message>
    <message>
        <source>β = tan⁻¹(b ÷ a) = tan⁻¹(%1 ÷ %2) = %3°</source>
        <extracomment>The angle β opposite the leg b, in degrees: %1 b, %2 a.</extracomment>
        <translation>β = tan⁻¹(b : a) = tan⁻¹(%1 : %2) = %3°</translation>
    </message>
</context>
<context>
    <name>help::HelpWindow</name>
    <message>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>The main menu</source>
        <translation>Das Hauptmenü</translation>
    </message>
    <message>
        <source>Pythagorean Theorem</source>
        <translation>Satz des Pythagoras</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Rechner</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Abstand</translation>
    </message>
    <message>
        <source>Midpoint Formulas</source>
        <translation>Mittelpunkt einer Strecke</translation>
    </message>
    <message>
        <source>Two-Dimensional Figures</source>
        <translation>Ebene Figuren</translation>
    </message>
    <message>
        <source>Three-Dimensional Figures</source>
        <translation>Körper</translation>
    </message>
    <message>
        <source>Conversions</source>
        <translation>Umrechnungen</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Number System</source>
        <translation>Zahlensysteme</translation>
    </message>
    <message>
        <source>About and Register Info</source>
        <translation>Info und Registrierung</translation>
    </message>
    <message>
        <source>Mensuratrix Help</source>
        <translation>Mensuratrix-Hilfe</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Hilfeseite</translation>
    </message>
    <message>
        <source>%1 - Mensuratrix Help</source>
        <translation>%1 - Mensuratrix-Hilfe</translation>
    </message>
    <message>
        <source>%1 link</source>
        <extracomment>What a screen reader says of the link Tab selects on a help page; %1 is its text.</extracomment>
        <translation>Link %1</translation>
    </message>
    <message>
        <source>The worksheet</source>
        <translation>Das Arbeitsblatt</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A key of a help page&apos;s key table and what it does, as one line: &quot;Backspace: Remove …&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>numtext::Names</name>
    <message>
        <source>a point</source>
        <translation>einen Punkt</translation>
    </message>
    <message>
        <source>a comma</source>
        <translation>ein Komma</translation>
    </message>
    <message>
        <source>“%1”</source>
        <extracomment>A decimal separator other than a point or a comma, by itself in quotes.</extracomment>
        <translation>„%1“</translation>
    </message>
    <message>
        <source>Write thousands without a separator (%1) and decimals with %2 (%3)</source>
        <extracomment>%1 is the number read as thousands (&quot;1000&quot;), %2 names the decimal separator (&quot;a comma&quot;), %3 is the number read as decimals (&quot;1,000&quot;).</extracomment>
        <translation>Tausender ohne Trennzeichen schreiben (%1), für Dezimalzahlen %2 verwenden (%3)</translation>
    </message>
    <message>
        <source>Write thousands without a separator: %1</source>
        <extracomment>%1 is the number without its group separators (&quot;1234,5&quot;).</extracomment>
        <translation>Tausender ohne Trennzeichen schreiben: %1</translation>
    </message>
    <message>
        <source>Use %1 for decimals: %2</source>
        <extracomment>%1 names the decimal separator (&quot;a point&quot;), %2 is the number written with it.</extracomment>
        <translation>Für Dezimalzahlen %1 verwenden: %2</translation>
    </message>
</context>
<context>
    <name>ui::ComputingForm</name>
    <message>
        <source>Type a number in the %1 box.</source>
        <translation>Bitte im Feld „%1“ eine Zahl eingeben.</translation>
    </message>
    <message>
        <source>The number in the %1 box is too large. Type a smaller number.</source>
        <translation>Die Zahl im Feld „%1“ ist zu groß. Bitte eine kleinere Zahl eingeben.</translation>
    </message>
    <message>
        <source>The result is too large. Type a smaller number in the %1 box.</source>
        <translation>Das Ergebnis ist zu groß. Bitte im Feld „%1“ eine kleinere Zahl eingeben.</translation>
    </message>
    <message>
        <source>The number in the %1 box is too small to compute exactly. Type a larger number.</source>
        <translation>Die Zahl im Feld „%1“ ist zu klein, um genau gerechnet zu werden. Bitte eine größere Zahl eingeben.</translation>
    </message>
    <message>
        <source>The result is too small to compute exactly. Type a larger number in the %1 box.</source>
        <translation>Das Ergebnis ist zu klein, um genau gerechnet zu werden. Bitte im Feld „%1“ eine größere Zahl eingeben.</translation>
    </message>
    <message>
        <source>This result came from earlier numbers: press Enter in the %1 box to compute it again.</source>
        <translation>Dieses Ergebnis stammt von früheren Zahlen: zum Neuberechnen im Feld „%1“ die Eingabetaste drücken.</translation>
    </message>
    <message>
        <source>Copy Working</source>
        <translation>Rechenweg kopieren</translation>
    </message>
    <message>
        <source>This result came from earlier numbers: press Ctrl+Enter in the %1 box to compute it again.</source>
        <translation>Dieses Ergebnis stammt von früheren Zahlen: zum Neuberechnen im Feld „%1“ Strg+Eingabe drücken.</translation>
    </message>
    <message>
        <source>The %1 box names a unit this program does not know: %2. Type a number alone, or with one of the units in, ft, yd, mi, mm, cm, m and km.</source>
        <translation>Im Feld „%1“ steht eine Einheit, die dieses Programm nicht kennt: %2. Bitte eine Zahl allein eingeben oder mit einer der Einheiten in, ft, yd, mi, mm, cm, m und km.</translation>
    </message>
</context>
<context>
    <name>ui::MessageBox</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <extracomment>Asked before a file is written over: %1 is the file&apos;s path.</extracomment>
        <translation>%1 gibt es schon.
Soll die Datei ersetzt werden?</translation>
    </message>
</context>
<context>
    <name>ui::TextBox</name>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Show Worksheet</source>
        <translation>Arbeitsblatt zeigen</translation>
    </message>
</context>
<context>
    <name>worksheet::Document</name>
    <message>
        <source>Page %1 of %2</source>
        <extracomment>Under every page of the worksheet: &quot;Page 1 of 3&quot;.</extracomment>
        <translation>Seite %1 von %2</translation>
    </message>
</context>
<context>
    <name>worksheet::Entry</name>
    <message>
        <source>Calculator</source>
        <translation>Rechner</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A box read by a computation, on the worksheet: &quot;One Leg: 3&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>; </source>
        <extracomment>Between the boxes read by a computation: &quot;One Leg: 3; Other Leg: 4&quot;.</extracomment>
        <translation>; </translation>
    </message>
    <message>
        <source>Calculator: %1</source>
        <extracomment>A line of the calculator&apos;s tape, as a screen reader reads it.</extracomment>
        <translation>Rechner: %1</translation>
    </message>
    <message>
        <source>Calculator cleared</source>
        <translation>Rechner gelöscht</translation>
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
        <translation>Die Arbeitsblatt-Datei %1 kann weder gelesen noch beiseitegelegt werden. Sie bleibt, wie sie ist, und das Arbeitsblatt dieser Sitzung wird nicht gespeichert.</translation>
    </message>
    <message>
        <source>The worksheet file %1 was written by a newer version of Mensuratrix.</source>
        <translation>Die Arbeitsblatt-Datei %1 wurde von einer neueren Version von Mensuratrix geschrieben.</translation>
    </message>
    <message>
        <source>The worksheet file %1 cannot be read.</source>
        <translation>Die Arbeitsblatt-Datei %1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>It has been moved aside as %1, and the worksheet starts empty.</source>
        <translation>Sie wurde als %1 beiseitegelegt, und das Arbeitsblatt beginnt leer.</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>der Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>another copy of Mensuratrix keeps it locked</source>
        <translation>eine andere laufende Mensuratrix hält sie gesperrt</translation>
    </message>
    <message>
        <source>the file cannot be read, nor moved aside</source>
        <translation>die Datei kann weder gelesen noch beiseitegelegt werden</translation>
    </message>
</context>
<context>
    <name>worksheet::Worksheet</name>
    <message>
        <source>The worksheet cannot be saved in %1: %2. This session&apos;s worksheet is kept while the program runs.</source>
        <translation>Das Arbeitsblatt kann nicht in %1 gespeichert werden: %2. Das Arbeitsblatt dieser Sitzung bleibt erhalten, solange das Programm läuft.</translation>
    </message>
</context>
<context>
    <name>worksheet::WorksheetWindow</name>
    <message>
        <source>Worksheet</source>
        <translation>Arbeitsblatt</translation>
    </message>
    <message>
        <source>Plain text (*.txt)</source>
        <translation>Reiner Text (*.txt)</translation>
    </message>
    <message>
        <source>Web page (*.html *.htm)</source>
        <translation>Webseite (*.html *.htm)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>PDF-Dokument (*.pdf)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Copy &amp;All</source>
        <translation>&amp;Alles kopieren</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Leeren</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Use &amp;Result</source>
        <translation>Ergebnis &amp;verwenden</translation>
    </message>
    <message>
        <source>&amp;Save As…</source>
        <translation>&amp;Speichern unter…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Drucken…</translation>
    </message>
    <message>
        <source>Worksheet entries</source>
        <translation>Einträge des Arbeitsblatts</translation>
    </message>
    <message>
        <source>Copies the selected entries, as text and formatted (Ctrl+C).</source>
        <translation>Kopiert die gewählten Einträge, als Text und formatiert (Strg+C).</translation>
    </message>
    <message>
        <source>Copies the whole worksheet, as text and formatted.</source>
        <translation>Kopiert das ganze Arbeitsblatt, als Text und formatiert.</translation>
    </message>
    <message>
        <source>Deletes the selected entries (Delete).</source>
        <translation>Entfernt die gewählten Einträge (Entf).</translation>
    </message>
    <message>
        <source>Deletes every entry; Undo brings them back.</source>
        <translation>Entfernt alle Einträge; Rückgängig holt sie zurück.</translation>
    </message>
    <message>
        <source>Brings back what Delete or Clear took, until this window closes (Ctrl+Z).</source>
        <translation>Holt zurück, was Entfernen oder Leeren genommen hat, bis dieses Fenster schließt (Strg+Z).</translation>
    </message>
    <message>
        <source>Puts the result of the selected calculator line on the calculator&apos;s display.</source>
        <translation>Setzt das Ergebnis der gewählten Rechnerzeile in die Anzeige des Rechners.</translation>
    </message>
    <message>
        <source>Saves the worksheet as plain text, a web page or a PDF document (Ctrl+S).</source>
        <translation>Speichert das Arbeitsblatt als reinen Text, Webseite oder PDF-Dokument (Strg+S).</translation>
    </message>
    <message>
        <source>Prints the worksheet (Ctrl+P).</source>
        <translation>Druckt das Arbeitsblatt (Strg+P).</translation>
    </message>
    <message>
        <source>Save Worksheet As</source>
        <translation>Arbeitsblatt speichern unter</translation>
    </message>
    <message>
        <source>worksheet</source>
        <translation>Arbeitsblatt</translation>
    </message>
    <message>
        <source>The worksheet cannot be saved as %1: %2.</source>
        <translation>Das Arbeitsblatt kann nicht als %1 gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>The worksheet cannot be printed: %1.</source>
        <translation>Das Arbeitsblatt kann nicht gedruckt werden: %1.</translation>
    </message>
    <message>
        <source>%1, %2 of %3</source>
        <extracomment>An entry of the worksheet with its place in the list: &quot;Calculator: 2 + 3 = 5, 7 of 7&quot;.</extracomment>
        <translation>%1, %2 von %3</translation>
    </message>
    <message>
        <source>Copied: %1</source>
        <translation>Kopiert: %1</translation>
    </message>
    <message>
        <source>Copied %1 entries</source>
        <translation>%1 Einträge kopiert</translation>
    </message>
    <message>
        <source>Copied the whole worksheet</source>
        <translation>Das ganze Arbeitsblatt kopiert</translation>
    </message>
    <message>
        <source>Deleted: %1</source>
        <translation>Entfernt: %1</translation>
    </message>
    <message>
        <source>Deleted %1 entries</source>
        <translation>%1 Einträge entfernt</translation>
    </message>
    <message>
        <source>Worksheet cleared. Undo brings the entries back.</source>
        <translation>Arbeitsblatt geleert. Rückgängig holt die Einträge zurück.</translation>
    </message>
    <message>
        <source>Brought back: %1</source>
        <translation>Zurückgeholt: %1</translation>
    </message>
    <message>
        <source>Brought back %1 entries</source>
        <translation>%1 Einträge zurückgeholt</translation>
    </message>
    <message>
        <source>Saved %1 in %2</source>
        <extracomment>Said once the worksheet is saved: %1 is the file&apos;s name, %2 its folder&apos;s.</extracomment>
        <translation>%1 in %2 gespeichert</translation>
    </message>
    <message>
        <source>&amp;Notes…</source>
        <translation>&amp;Notizen…</translation>
    </message>
    <message>
        <source>&amp;Header…</source>
        <translation>Kop&amp;fzeile…</translation>
    </message>
    <message>
        <source>Gives the selected entry a task line above it and an answer line below it.</source>
        <translation>Gibt dem gewählten Eintrag eine Aufgabenzeile darüber und eine Antwortzeile darunter.</translation>
    </message>
    <message>
        <source>Your name, class and the worksheet&apos;s title, and how answers are rounded.</source>
        <translation>Name, Klasse und Titel des Arbeitsblatts, und wie die Antworten gerundet werden.</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>&amp;Heading, above the tape lines from here:</source>
        <translation>&amp;Überschrift, über den Streifenzeilen ab hier:</translation>
    </message>
    <message>
        <source>&amp;Task, above the entry:</source>
        <translation>Auf&amp;gabe, über dem Eintrag:</translation>
    </message>
    <message>
        <source>&amp;Answer, below the entry:</source>
        <translation>&amp;Antwort, unter dem Eintrag:</translation>
    </message>
    <message>
        <source>Header and Rounding</source>
        <translation>Kopfzeile und Runden</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>&amp;Class or course:</source>
        <translation>&amp;Klasse oder Kurs:</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>&amp;Titel:</translation>
    </message>
    <message>
        <source>&amp;Round answers:</source>
        <translation>Antworten &amp;runden:</translation>
    </message>
    <message>
        <source>Not rounded</source>
        <translation>Nicht gerundet</translation>
    </message>
    <message>
        <source>To decimal places</source>
        <translation>Auf Nachkommastellen</translation>
    </message>
    <message>
        <source>To significant figures</source>
        <translation>Auf geltende Ziffern</translation>
    </message>
    <message>
        <source>&amp;Places or figures:</source>
        <translation>&amp;Stellen oder Ziffern:</translation>
    </message>
</context>
<context>
    <name>worksheet::Writer</name>
    <message>
        <source>Worksheet</source>
        <translation>Arbeitsblatt</translation>
    </message>
    <message>
        <source>Figure of %1</source>
        <translation>Figur: %1</translation>
    </message>
    <message>
        <source>en</source>
        <extracomment>The language of the documents&apos; words, as a language code: &quot;de&quot; for German.</extracomment>
        <translation>de</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <extracomment>In the header of a worksheet handed in: the student&apos;s name.</extracomment>
        <translation>Name: %1</translation>
    </message>
    <message>
        <source>Class: %1</source>
        <extracomment>In the header of a worksheet handed in: the student&apos;s class or course.</extracomment>
        <translation>Klasse: %1</translation>
    </message>
</context>
</TS>
