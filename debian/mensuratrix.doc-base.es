Document: mensuratrix-es
Title: Mensuratrix help in Spanish (Español)
Author: The Mensuratrix authors
Abstract: The help pages of Mensuratrix in Spanish, one for each of its windows:
 the same pages the program shows when F1 is pressed in a Spanish session.
Section: Science/Mathematics

Format: HTML
Index: /usr/share/doc/mensuratrix/html/es/index.html
Files: /usr/share/doc/mensuratrix/html/es/*.html
