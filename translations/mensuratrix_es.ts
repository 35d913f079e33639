<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Calculator</name>
    <message>
        <source>Calculator</source>
        <translation>Calculadora</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Digit 7 (7)</source>
        <translation>Dígito 7 (7)</translation>
    </message>
    <message>
        <source>Digit 8 (8)</source>
        <translation>Dígito 8 (8)</translation>
    </message>
    <message>
        <source>Digit 9 (9)</source>
        <translation>Dígito 9 (9)</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar todo</translation>
    </message>
    <message>
        <source>Clear (Esc)</source>
        <translation>Borrar todo (Esc)</translation>
    </message>
    <message>
        <source>Clear entry</source>
        <translation>Borrar entrada</translation>
    </message>
    <message>
        <source>Clear entry (Delete)</source>
        <translation>Borrar entrada (Supr)</translation>
    </message>
    <message>
        <source>Digit 4 (4)</source>
        <translation>Dígito 4 (4)</translation>
    </message>
    <message>
        <source>Digit 5 (5)</source>
        <translation>Dígito 5 (5)</translation>
    </message>
    <message>
        <source>Digit 6 (6)</source>
        <translation>Dígito 6 (6)</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Más</translation>
    </message>
    <message>
        <source>Plus (+)</source>
        <translation>Más (+)</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>Menos</translation>
    </message>
    <message>
        <source>Minus (-)</source>
        <translation>Menos (-)</translation>
    </message>
    <message>
        <source>Digit 1 (1)</source>
        <translation>Dígito 1 (1)</translation>
    </message>
    <message>
        <source>Digit 2 (2)</source>
        <translation>Dígito 2 (2)</translation>
    </message>
    <message>
        <source>Digit 3 (3)</source>
        <translation>Dígito 3 (3)</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Por</translation>
    </message>
    <message>
        <source>Multiply (*)</source>
        <translation>Por (*)</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Entre</translation>
    </message>
    <message>
        <source>Divide (/)</source>
        <translation>Entre (/)</translation>
    </message>
    <message>
        <source>Digit 0 (0)</source>
        <translation>Dígito 0 (0)</translation>
    </message>
    <message>
        <source>Decimal point</source>
        <translation>Separador decimal</translation>
    </message>
    <message>
        <source>Decimal point (. or ,)</source>
        <translation>Separador decimal (. o ,)</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Igual</translation>
    </message>
    <message>
        <source>Equals (Enter)</source>
        <translation>Igual (Intro)</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Porcentaje</translation>
    </message>
    <message>
        <source>Percent (%)</source>
        <translation>Porcentaje (%)</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Copy (Ctrl+C), Paste (Ctrl+V), Square (Q), Square Root (@); right-click for these</source>
        <translation>Copiar (Ctrl+C), Pegar (Ctrl+V), Cuadrado (Q), Raíz cuadrada (@); clic derecho para todos</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Cuadrado</translation>
    </message>
    <message>
        <source>Square Root</source>
        <translation>Raíz cuadrada</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>This program is for solving math problems.  It is most useful for geometry.  If you notice any bugs with this program or have any suggestions please send E-Mail to %1.</source>
        <extracomment>%1 is the address for bug reports.</extracomment>
        <translation>Este programa resuelve problemas de matemáticas, sobre todo de geometría. Si encuentra errores o tiene sugerencias, escriba a %1.</translation>
    </message>
    <message>
        <source>Mensuratrix</source>
        <translation>Mensuratrix</translation>
    </message>
    <message>
        <source>Pyhagorean Theorem</source>
        <extracomment>Misspelled in English on purpose, part of the program&apos;s character: translate the meaning.</extracomment>
        <translation>Teorema de Pitágoras</translation>
    </message>
    <message>
        <source>Opens the Pythagorean Theorem window: the hypotenuse of a right triangle from its two legs.</source>
        <translation>Abre la ventana Teorema de Pitágoras: la hipotenusa de un triángulo rectángulo a partir de sus dos catetos.</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculadora</translation>
    </message>
    <message>
        <source>Opens the calculator.</source>
        <translation>Abre la calculadora.</translation>
    </message>
    <message>
        <source>2-D Figures</source>
        <translation>Figuras planas</translation>
    </message>
    <message>
        <source>Opens the Two-Dimensional Figures window: the area and circumference of a circle.</source>
        <translation>Abre la ventana Figuras planas: el área y el perímetro de un círculo.</translation>
    </message>
    <message>
        <source>Conversions</source>
        <translation>Conversiones</translation>
    </message>
    <message>
        <source>Opens the Conversions window: temperature, length and number systems.</source>
        <translation>Abre la ventana Conversiones: temperatura, longitud y sistemas de numeración.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Shows who made the program.</source>
        <translation>Muestra quién hizo el programa.</translation>
    </message>
    <message>
        <source>Distance Formula</source>
        <translation>Distancia</translation>
    </message>
    <message>
        <source>Opens the Distance window: the distance between two points, in the plane or in space.</source>
        <translation>Abre la ventana Distancia: la distancia entre dos puntos, en el plano o en el espacio.</translation>
    </message>
    <message>
        <source>Midpoint Formulas</source>
        <translation>Punto medio</translation>
    </message>
    <message>
        <source>Opens the Midpoint Formulas window: the point halfway between two points.</source>
        <translation>Abre la ventana Punto medio de un segmento: el punto que está a medio camino entre dos puntos.</translation>
    </message>
    <message>
        <source>3-D Figures</source>
        <translation>Cuerpos</translation>
    </message>
    <message>
        <source>Opens the Three-Dimensional Figures window: the volume and surface area of a sphere.</source>
        <translation>Abre la ventana Cuerpos: el volumen y el área de una esfera.</translation>
    </message>
    <message>
        <source>Registering Info</source>
        <translation>Registrarse</translation>
    </message>
    <message>
        <source>Opens the shareware notice.</source>
        <translation>Abre el aviso de shareware.</translation>
    </message>
    <message>
        <source>&lt;----Please Read</source>
        <extracomment>An arrow pointing left, at the notice beside the buttons.</extracomment>
        <translation>&lt;----Léame</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Closes every window and ends the program.</source>
        <translation>Cierra todas las ventanas y termina el programa.</translation>
    </message>
</context>
<context>
    <name>Form10</name>
    <message>
        <source>Register Info</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Thank you!</source>
        <translation>¡Gracias!</translation>
    </message>
    <message>
        <source>Sure I&apos;ll register</source>
        <translation>Claro, pagaré</translation>
    </message>
    <message>
        <source>Closes this notice.</source>
        <translation>Cierra este aviso.</translation>
    </message>
    <message>
        <source>No Way</source>
        <translation>Ni hablar</translation>
    </message>
    <message>
        <source>Opens the author&apos;s answer.</source>
        <translation>Abre la respuesta del autor.</translation>
    </message>
    <message>
        <source>Corner</source>
        <translation>Esquina</translation>
    </message>
    <message>
        <source>If you find this program useful, please send a shareware contribution of $5 to:</source>
        <extracomment>The shareware notice&apos;s joke: the author asks for a contribution of 5 dollars; the postal address follows.</extracomment>
        <translation>Si este programa le resulta útil, envíe una contribución shareware de 5 $ a:</translation>
    </message>
</context>
<context>
    <name>Form11</name>
    <message>
        <source>Mensuratrix was made with %1 by %2</source>
        <extracomment>%1 is the tool the program was made with, %2 its authors.</extracomment>
        <translation>Mensuratrix fue hecho con %1 por %2</translation>
    </message>
    <message>
        <source>Bugs and Suggestions go to : %1</source>
        <extracomment>%1 is the address for bug reports.</extracomment>
        <translation>Errores y sugerencias a: %1</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Version : beta 5</source>
        <translation>Versión: beta 5</translation>
    </message>
    <message>
        <source>Released : Wednesday , September 11th, 1996</source>
        <translation>Publicado: miércoles, 11 de septiembre de 1996</translation>
    </message>
    <message>
        <source>Whatever</source>
        <extracomment>The About window&apos;s close button: a shrug.</extracomment>
        <translation>Lo que sea</translation>
    </message>
    <message>
        <source>Closes this window.</source>
        <translation>Cierra esta ventana.</translation>
    </message>
    <message>
        <source>C++ and Qt</source>
        <translation>C++ y Qt</translation>
    </message>
    <message>
        <source>The Mensuratrix authors</source>
        <extracomment>The program&apos;s authors, as they stand for %2 in &quot;Mensuratrix was made with %1 by %2&quot;.</extracomment>
        <translation>los autores de Mensuratrix</translation>
    </message>
</context>
<context>
    <name>Form12</name>
    <message>
        <source>THE PASSWORD PLEASE!!!</source>
        <translation>¡¡¡LA CONTRASEÑA, POR FAVOR!!!</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Clave</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>Form13</name>
    <message>
        <source>Backdoor</source>
        <translation>Puerta trasera</translation>
    </message>
    <message>
        <source>Welcome Master</source>
        <translation>Bienvenido, maestro</translation>
    </message>
    <message>
        <source>If u aren&apos;t Brox then u found the secret backdoor</source>
        <translation>Si no eres Brox, has encontrado la puerta trasera secreta</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>Form14</name>
    <message>
        <source>U didn&apos;t enter the right Password</source>
        <translation>No escribiste la contraseña correcta</translation>
    </message>
    <message>
        <source>DIE SCUM</source>
        <translation>MUERE, ESCORIA</translation>
    </message>
    <message>
        <source>STUPID MORON DON&quot;T EVER DO THAT AGAIN</source>
        <translation>IDIOTA, NO VUELVAS A HACER ESO</translation>
    </message>
    <message>
        <source>U SUCK</source>
        <translation>ERES UN DESASTRE</translation>
    </message>
    <message>
        <source>DIE DIE DIE</source>
        <translation>MUERE MUERE MUERE</translation>
    </message>
</context>
<context>
    <name>Form15</name>
    <message>
        <source>Lamer</source>
        <extracomment>The title of the window that mocks a user who will not pay for the shareware.</extracomment>
        <translation>Tacaño</translation>
    </message>
    <message>
        <source>Are u REALLY that CHEAP ?</source>
        <translation>¿De VERDAD eres tan TACAÑO?</translation>
    </message>
    <message>
        <source>Up Yours!</source>
        <translation>¡Vete a paseo!</translation>
    </message>
    <message>
        <source>You must be </source>
        <translation>Seguro que eres </translation>
    </message>
    <message>
        <source>powered by HATE</source>
        <translation>impulsado por el ODIO</translation>
    </message>
    <message>
        <source>Now lets try AGAIN</source>
        <translation>Probemos OTRA VEZ</translation>
    </message>
    <message>
        <source>Closes this window.</source>
        <translation>Cierra esta ventana.</translation>
    </message>
</context>
<context>
    <name>Form16</name>
    <message>
        <source>If u found this little secret then u must be c00l !!!</source>
        <translation>¡¡¡Si encontraste este pequeño secreto, debes de ser c00l!!!</translation>
    </message>
</context>
<context>
    <name>Form17</name>
    <message>
        <source>Three-Dimensional Figures</source>
        <translation>Cuerpos</translation>
    </message>
    <message>
        <source>Volume and Surface Area of a Sphere</source>
        <translation>Volumen y área de una esfera</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>Type the radius of the sphere, then press Enter to compute its volume and surface area.</source>
        <translation>Escriba el radio de la esfera y pulse Intro para calcular su volumen y su área.</translation>
    </message>
    <message>
        <source>Volume Equals</source>
        <translation>Volumen =</translation>
    </message>
    <message>
        <source>Surface Area Equals</source>
        <translation>Área =</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Closes this window.</source>
        <translation>Cierra esta ventana.</translation>
    </message>
</context>
<context>
    <name>Form18</name>
    <message>
        <source>Two-Dimensional Figures</source>
        <translation>Figuras planas</translation>
    </message>
    <message>
        <source>Area and Circumference of a Circle</source>
        <translation>Área y perímetro de un círculo</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>Triángulos</translation>
    </message>
    <message>
        <source>Area of Trapizoids, Parallelograms, and Rhombuses</source>
        <extracomment>&quot;Trapizoids&quot; is misspelled in English on purpose: translate the meaning.</extracomment>
        <translation>Área de trapecios, paralelogramos y rombos</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Closes this window.</source>
        <translation>Cierra esta ventana.</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>Type the radius of the circle, then press Enter to compute its area and circumference.</source>
        <translation>Escriba el radio del círculo y pulse Intro para calcular su área y su perímetro.</translation>
    </message>
    <message>
        <source>Area Equals</source>
        <translation>Área =</translation>
    </message>
    <message>
        <source>Circumference Equals</source>
        <translation>Perímetro =</translation>
    </message>
    <message>
        <source>Still in development</source>
        <translation>En desarrollo</translation>
    </message>
    <message>
        <source>Still in Development</source>
        <translation>En desarrollo</translation>
    </message>
    <message>
        <source>Trapizoids</source>
        <translation>Trapecios</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altura</translation>
    </message>
    <message>
        <source>Still in development: the trapezoid area is not computed yet.</source>
        <translation>En desarrollo: el área del trapecio aún no se calcula.</translation>
    </message>
    <message>
        <source>First base length</source>
        <translation>Base mayor</translation>
    </message>
    <message>
        <source>Other base length</source>
        <translation>Base menor</translation>
    </message>
    <message>
        <source>Trapozoid Area Equals</source>
        <translation>Área del trapecio =</translation>
    </message>
    <message>
        <source>Still in development: no trapezoid area is written here yet.</source>
        <translation>En desarrollo: aquí aún no se escribe ningún área de trapecio.</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>Pythagorean Theorem</source>
        <translation>Teorema de Pitágoras</translation>
    </message>
    <message>
        <source>One Leg</source>
        <translation>Un cateto</translation>
    </message>
    <message>
        <source>Other Leg</source>
        <translation>Otro cateto</translation>
    </message>
    <message>
        <source>Hypotenuse</source>
        <translation>Hipotenusa</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Closes this window.</source>
        <translation>Cierra esta ventana.</translation>
    </message>
    <message>
        <source>SECRET</source>
        <extracomment>A hidden button that leads to a secret message.</extracomment>
        <translation>SECRETO</translation>
    </message>
    <message>
        <source>Type the length of one leg of the right triangle, or press Ctrl+Enter to compute it from the other leg and the hypotenuse.</source>
        <translation>Escriba la longitud de un cateto del triángulo rectángulo, o pulse Ctrl+Intro para calcularlo a partir del otro cateto y la hipotenusa.</translation>
    </message>
    <message>
        <source>Type the length of the other leg, then press Enter to compute the hypotenuse. Ctrl+Enter computes this leg from the first leg and the hypotenuse.</source>
        <translation>Escriba la longitud del otro cateto y pulse Intro para calcular la hipotenusa. Ctrl+Intro calcula este cateto a partir del primero y de la hipotenusa.</translation>
    </message>
    <message>
        <source>Press Ctrl+Enter to compute the hypotenuse from the two legs.</source>
        <translation>Pulse Ctrl+Intro para calcular la hipotenusa a partir de los dos catetos.</translation>
    </message>
    <message>
        <source>Compute This Side</source>
        <translation>Calcular este lado</translation>
    </message>
</context>
<context>
    <name>Form4</name>
    <message>
        <source>Distance</source>
        <translation>Distancia</translation>
    </message>
    <message>
        <source>Distance between two points</source>
        <translation>Distancia entre dos puntos</translation>
    </message>
    <message>
        <source>Type the x coordinate of the first point.</source>
        <translation>Escriba la coordenada x del primer punto.</translation>
    </message>
    <message>
        <source>Type the y coordinate of the first point.</source>
        <translation>Escriba la coordenada y del primer punto.</translation>
    </message>
    <message>
        <source>Type the z coordinate of the first point (for the distance in space).</source>
        <translation>Escriba la coordenada z del primer punto (para la distancia en el espacio).</translation>
    </message>
    <message>
        <source>Type the x coordinate of the second point.</source>
        <translation>Escriba la coordenada x del segundo punto.</translation>
    </message>
    <message>
        <source>Type the y coordinate of the second point, then press Enter to compute the distance in the plane (the z boxes are not used).</source>
        <translation>Escriba la coordenada y del segundo punto y pulse Intro para calcular la distancia en el plano (las casillas z no se usan).</translation>
    </message>
    <message>
        <source>Type the z coordinate of the second point, then press Enter to compute the distance in space.</source>
        <translation>Escriba la coordenada z del segundo punto y pulse Intro para calcular la distancia en el espacio.</translation>
    </message>
    <message>
        <source>Distance Equals</source>
        <translation>Distancia =</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Closes this window.</source>
        <translation>Cierra esta ventana.</translation>
    </message>
</context>
<context>
    <name>Form6</name>
    <message>
        <source>Conversions</source>
        <translation>Conversiones</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Opens the Temperature window and closes this one.</source>
        <translation>Abre la ventana Temperatura y cierra esta.</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Longitud</translation>
    </message>
    <message>
        <source>Opens the Length window and closes this one.</source>
        <translation>Abre la ventana Longitud y cierra esta.</translation>
    </message>
    <message>
        <source>Oct, hex, and decimal</source>
        <translation>Octal, hex y decimal</translation>
    </message>
    <message>
        <source>Opens the Number System window and closes this one.</source>
        <translation>Abre la ventana Sistemas de numeración y cierra esta.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Closes this window.</source>
        <translation>Cierra esta ventana.</translation>
    </message>
</context>
<context>
    <name>Form7</name>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation>Celsius</translation>
    </message>
    <message>
        <source>Type a temperature in degrees Celsius, then press Enter to compute it in Fahrenheit.</source>
        <translation>Escriba una temperatura en grados Celsius y pulse Intro para convertirla a Fahrenheit.</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>Fahrenheit</translation>
    </message>
    <message>
        <source>Type a temperature in degrees Fahrenheit, then press Enter to compute it in Celsius.</source>
        <translation>Escriba una temperatura en grados Fahrenheit y pulse Intro para convertirla a Celsius.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Closes this window.</source>
        <translation>Cierra esta ventana.</translation>
    </message>
</context>
<context>
    <name>Form8</name>
    <message>
        <source>Length</source>
        <translation>Longitud</translation>
    </message>
    <message>
        <source>Customary</source>
        <extracomment>The frame of the US customary units: inches, feet, yards, miles.</extracomment>
        <translation>Anglosajón</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Métrico</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Closes this window.</source>
        <translation>Cierra esta ventana.</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Pulgadas</translation>
    </message>
    <message>
        <source>Type a length in inches, then press Enter to compute it in the seven other units.</source>
        <translation>Escriba una longitud en pulgadas y pulse Intro para convertirla a las otras siete unidades.</translation>
    </message>
    <message>
        <source>Feet</source>
        <translation>Pies</translation>
    </message>
    <message>
        <source>Type a length in feet, then press Enter to compute it in the seven other units.</source>
        <translation>Escriba una longitud en pies y pulse Intro para convertirla a las otras siete unidades.</translation>
    </message>
    <message>
        <source>Yards</source>
        <translation>Yardas</translation>
    </message>
    <message>
        <source>Type a length in yards, then press Enter to compute it in the seven other units.</source>
        <translation>Escriba una longitud en yardas y pulse Intro para convertirla a las otras siete unidades.</translation>
    </message>
    <message>
        <source>Miles</source>
        <translation>Millas</translation>
    </message>
    <message>
        <source>Type a length in miles, then press Enter to compute it in the seven other units.</source>
        <translation>Escriba una longitud en millas y pulse Intro para convertirla a las otras siete unidades.</translation>
    </message>
    <message>
        <source>Millimeters</source>
        <translation>Milímetros</translation>
    </message>
    <message>
        <source>Type a length in millimeters, then press Enter to compute it in the seven other units.</source>
        <translation>Escriba una longitud en milímetros y pulse Intro para convertirla a las otras siete unidades.</translation>
    </message>
    <message>
        <source>Centimeters</source>
        <translation>Centímetros</translation>
    </message>
    <message>
        <source>Type a length in centimeters, then press Enter to compute it in the seven other units.</source>
        <translation>Escriba una longitud en centímetros y pulse Intro para convertirla a las otras siete unidades.</translation>
    </message>
    <message>
        <source>Meters</source>
        <translation>Metros</translation>
    </message>
    <message>
        <source>Type a length in meters, then press Enter to compute it in the seven other units.</source>
        <translation>Escriba una longitud en metros y pulse Intro para convertirla a las otras siete unidades.</translation>
    </message>
    <message>
        <source>Kilometers</source>
        <translation>Kilómetros</translation>
    </message>
    <message>
        <source>Type a length in kilometers, then press Enter to compute it in the seven other units.</source>
        <translation>Escriba una longitud en kilómetros y pulse Intro para convertirla a las otras siete unidades.</translation>
    </message>
</context>
<context>
    <name>Form9</name>
    <message>
        <source>Midpoint Formulas</source>
        <translation>Punto medio de un segmento</translation>
    </message>
    <message>
        <source>Midpoint formula in 2D</source>
        <translation>Punto medio en el plano</translation>
    </message>
    <message>
        <source>For segment with endpoints (a,b) and (c,d)</source>
        <translation>Segmento de extremos (a,b) y (c,d)</translation>
    </message>
    <message>
        <source>Endpoint (a)</source>
        <translation>Extremo (a)</translation>
    </message>
    <message>
        <source>Type the x coordinate of the first endpoint.</source>
        <translation>Escriba la coordenada x del primer extremo.</translation>
    </message>
    <message>
        <source>Endpoint (b)</source>
        <translation>Extremo (b)</translation>
    </message>
    <message>
        <source>Type the y coordinate of the first endpoint.</source>
        <translation>Escriba la coordenada y del primer extremo.</translation>
    </message>
    <message>
        <source>Endpoint (c)</source>
        <translation>Extremo (c)</translation>
    </message>
    <message>
        <source>Type the x coordinate of the second endpoint.</source>
        <translation>Escriba la coordenada x del segundo extremo.</translation>
    </message>
    <message>
        <source>Endpoint (d)</source>
        <translation>Extremo (d)</translation>
    </message>
    <message>
        <source>Type the y coordinate of the second endpoint, then press Enter to compute the midpoint.</source>
        <translation>Escriba la coordenada y del segundo extremo y pulse Intro para calcular el punto medio.</translation>
    </message>
    <message>
        <source>Midpoint Equals</source>
        <translation>Punto medio =</translation>
    </message>
    <message>
        <source>Midpoint x</source>
        <translation>Punto medio x</translation>
    </message>
    <message>
        <source>Midpoint y</source>
        <translation>Punto medio y</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Closes this window.</source>
        <translation>Cierra esta ventana.</translation>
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
        <translation>Uso: mensuratrix [OPCIÓN]...
Matemáticas escolares, sobre todo geometría: un menú principal y pequeñas
ventanas para el teorema de Pitágoras, distancias y puntos medios, círculos y
esferas, una calculadora y conversiones de temperatura, longitud y sistemas de
numeración.
</translation>
    </message>
    <message>
        <source>Without options the program opens its main menu, and each of its buttons opens
one window. Type the numbers you know and press Enter in the box that computes.
</source>
        <translation>Sin opciones, el programa abre su menú principal, y cada uno de sus botones abre
una ventana. Escriba los números que conoce y pulse Intro en la casilla que
calcula.
</translation>
    </message>
    <message>
        <source>  -h, --help     display this help and exit
      --version  output version information and exit
</source>
        <translation>  -h, --help     muestra esta ayuda y termina
      --version  muestra la versión y termina
</translation>
    </message>
    <message>
        <source>The options of every Qt program work too, for example -platform NAME (xcb,
wayland), -style NAME and -reverse.
</source>
        <translation>También valen las opciones de todo programa Qt, por ejemplo -platform NOMBRE
(xcb, wayland), -style NOMBRE y -reverse.
</translation>
    </message>
    <message>
        <source>Every window is described in %1.
</source>
        <extracomment>%1 is the path of the installed user&apos;s guide.</extracomment>
        <translation>Cada ventana se describe en la ayuda del programa: F1 en cada ventana.
</translation>
    </message>
    <message>
        <source>Report bugs to: %1
</source>
        <extracomment>%1 is the address for bug reports.</extracomment>
        <translation>Informe de errores a: %1
</translation>
    </message>
    <message>
        <source>Exit status:
 0  if OK,
 1  if no window can open: no display, or one that does not answer,
 2  if an option or an argument is not known.
</source>
        <translation>Estado de salida:
 0  si todo va bien,
 1  si no puede abrirse ninguna ventana: no hay pantalla, o no responde,
 2  si una opción o un argumento no se conoce.
</translation>
    </message>
</context>
<context>
    <name>calculator::CalcEngine</name>
    <message>
        <source>Can&apos;t divide by zero</source>
        <translation>No se puede dividir entre cero</translation>
    </message>
    <message>
        <source>The result is too large</source>
        <translation>El resultado es demasiado grande</translation>
    </message>
    <message>
        <source>The clipboard does not hold a number</source>
        <translation>El portapapeles no contiene un número</translation>
    </message>
    <message>
        <source>The result is too small to compute exactly</source>
        <translation>El resultado es demasiado pequeño para calcularlo con exactitud</translation>
    </message>
    <message>
        <source>A number is too small to compute exactly</source>
        <translation>Un número es demasiado pequeño para calcularlo con exactitud</translation>
    </message>
    <message>
        <source>The number on the clipboard is too long to paste</source>
        <translation>El número del portapapeles es demasiado largo para pegarlo</translation>
    </message>
    <message>
        <source>The number on the clipboard is too large</source>
        <translation>El número del portapapeles es demasiado grande</translation>
    </message>
    <message>
        <source>The number on the clipboard is too small to compute exactly</source>
        <translation>El número del portapapeles es demasiado pequeño para calcularlo con exactitud</translation>
    </message>
    <message>
        <source>Can&apos;t take the square root of a negative number</source>
        <translation>No se puede sacar la raíz cuadrada de un número negativo</translation>
    </message>
</context>
<context>
    <name>calculator::Tape</name>
    <message>
        <source>can&apos;t divide by zero</source>
        <extracomment>After a refused division on the calculator&apos;s tape: &quot;7 ÷ 0: can&apos;t divide by zero&quot;.</extracomment>
        <translation>no se puede dividir entre cero</translation>
    </message>
    <message>
        <source>the result is too large</source>
        <translation>el resultado es demasiado grande</translation>
    </message>
    <message>
        <source>can&apos;t take the square root of a negative number</source>
        <translation>no se puede sacar la raíz cuadrada de un número negativo</translation>
    </message>
    <message>
        <source>the result is too small to compute exactly</source>
        <translation>el resultado es demasiado pequeño para calcularlo con exactitud</translation>
    </message>
    <message>
        <source>a number is too small to compute exactly</source>
        <translation>un número es demasiado pequeño para calcularlo con exactitud</translation>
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
        <translation>Pulgadas</translation>
    </message>
    <message>
        <source>Feet</source>
        <translation>Pies</translation>
    </message>
    <message>
        <source>Yards</source>
        <translation>Yardas</translation>
    </message>
    <message>
        <source>Miles</source>
        <translation>Millas</translation>
    </message>
    <message>
        <source>Millimeters</source>
        <translation>Milímetros</translation>
    </message>
    <message>
        <source>Centimeters</source>
        <translation>Centímetros</translation>
    </message>
    <message>
        <source>Meters</source>
        <translation>Metros</translation>
    </message>
    <message>
        <source>Kilometers</source>
        <translation>Kilómetros</translation>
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
        <translation>octal</translation>
    </message>
    <message>
        <source>hexadecimal</source>
        <translation>hexadecimal</translation>
    </message>
    <message>
        <source>decimal</source>
        <translation>decimal</translation>
    </message>
    <message>
        <source>Only whole numbers from -2147483648 to 2147483647 can be shown in %1. The number stays as it is.</source>
        <extracomment>%1 is the name of the number system: octal, decimal or hexadecimal.</extracomment>
        <translation>Solo los números enteros de -2147483648 a 2147483647 pueden mostrarse en %1. El número se queda como está.</translation>
    </message>
    <message>
        <source>An octal number goes up to 37777777777. The box keeps its number.</source>
        <translation>Un número octal llega hasta 37777777777. La casilla conserva su número.</translation>
    </message>
    <message>
        <source>A hexadecimal number has at most 8 digits, up to FFFFFFFF. The box keeps its number.</source>
        <translation>Un número hexadecimal tiene como máximo 8 cifras, hasta FFFFFFFF. La casilla conserva su número.</translation>
    </message>
    <message>
        <source>The number is too large. The box keeps its number.</source>
        <translation>El número es demasiado grande. La casilla conserva su número.</translation>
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
        <translation>%1 y %2</translation>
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
        <translation>Sin figura: el número de la casilla «%1» es demasiado grande para dibujarlo.</translation>
    </message>
    <message>
        <source>No figure: the numbers are too large to draw.</source>
        <translation>Sin figura: los números son demasiado grandes para dibujarlos.</translation>
    </message>
    <message>
        <source>Type %1.</source>
        <extracomment>What the figure asks for: %1 names the boxes without a number (&quot;One Leg&quot;).</extracomment>
        <translation>Escriba %1.</translation>
    </message>
    <message>
        <source>drawn not to scale until every box holds a number</source>
        <translation>dibujado sin escala hasta que cada casilla tenga un número</translation>
    </message>
    <message>
        <source>Right triangle with legs %1 and %2 and hypotenuse %3</source>
        <translation>Triángulo rectángulo de catetos %1 y %2 e hipotenusa %3</translation>
    </message>
    <message>
        <source>no triangle to draw: both legs are 0</source>
        <translation>no hay triángulo que dibujar: los dos catetos son 0</translation>
    </message>
    <message>
        <source>drawn not to scale: with a leg of 0 the triangle is flat</source>
        <translation>dibujado sin escala: con un cateto de 0 el triángulo es plano</translation>
    </message>
    <message>
        <source>drawn not to scale: one leg is more than %1 times the other</source>
        <translation>dibujado sin escala: un cateto es más de %1 veces más largo que el otro</translation>
    </message>
    <message>
        <source>drawn to scale</source>
        <translation>dibujado a escala</translation>
    </message>
    <message>
        <source>Points %1 and %2 in the plane at distance %3</source>
        <translation>Puntos %1 y %2 del plano a distancia %3</translation>
    </message>
    <message>
        <source>%1, with horizontal leg %2 and vertical leg %3</source>
        <translation>%1, con cateto horizontal %2 y cateto vertical %3</translation>
    </message>
    <message>
        <source>drawn not to scale: one leg is more than %1 times the other, so each axis has a scale of its own</source>
        <translation>dibujado sin escala: un cateto es más de %1 veces más largo que el otro, así que cada eje tiene su propia escala</translation>
    </message>
    <message>
        <source>No segment to draw: the two points coincide.</source>
        <translation>No hay segmento que dibujar: los dos puntos coinciden.</translation>
    </message>
    <message>
        <source>The points lie on one vertical line: the horizontal leg is 0.</source>
        <translation>Los puntos están en una misma recta vertical: el cateto horizontal es 0.</translation>
    </message>
    <message>
        <source>The points lie on one horizontal line: the vertical leg is 0.</source>
        <translation>Los puntos están en una misma recta horizontal: el cateto vertical es 0.</translation>
    </message>
    <message>
        <source>Box with opposite corners %1 and %2 and diagonal %3</source>
        <translation>Ortoedro de vértices opuestos %1 y %2 y diagonal %3</translation>
    </message>
    <message>
        <source>%1, its edges %2, %3 and %4</source>
        <translation>%1, sus aristas %2, %3 y %4</translation>
    </message>
    <message>
        <source>no box to draw: the two points coincide</source>
        <translation>no hay ortoedro que dibujar: los dos puntos coinciden</translation>
    </message>
    <message>
        <source>drawn not to scale in an oblique view: with two edges 0 the box is a segment</source>
        <translation>dibujado sin escala en perspectiva caballera: con dos aristas de 0 el ortoedro es un segmento</translation>
    </message>
    <message>
        <source>drawn not to scale in an oblique view: with an edge 0 the box is flat</source>
        <translation>dibujado sin escala en perspectiva caballera: con una arista de 0 el ortoedro es plano</translation>
    </message>
    <message>
        <source>drawn not to scale in an oblique view: one edge is more than %1 times another</source>
        <translation>dibujado sin escala en perspectiva caballera: una arista es más de %1 veces más larga que otra</translation>
    </message>
    <message>
        <source>drawn to scale in an oblique view</source>
        <translation>dibujado a escala en perspectiva caballera</translation>
    </message>
    <message>
        <source>Segment from %1 to %2 with its midpoint %3 halving it</source>
        <translation>Segmento de %1 a %2, que su punto medio %3 divide en dos</translation>
    </message>
    <message>
        <source>No segment to draw: the two endpoints coincide.</source>
        <translation>No hay segmento que dibujar: los dos extremos coinciden.</translation>
    </message>
    <message>
        <source>Circle with radius %1, area %2 and circumference %3</source>
        <translation>Círculo de radio %1, área %2 y perímetro %3</translation>
    </message>
    <message>
        <source>no circle to draw: with radius 0 the circle is a single point</source>
        <translation>no hay círculo que dibujar: con radio 0 el círculo es un solo punto</translation>
    </message>
    <message>
        <source>Sphere with radius %1, volume %2 and surface area %3</source>
        <translation>Esfera de radio %1, volumen %2 y área %3</translation>
    </message>
    <message>
        <source>no sphere to draw: with radius 0 the sphere is a single point</source>
        <translation>no hay esfera que dibujar: con radio 0 la esfera es un solo punto</translation>
    </message>
    <message>
        <source>A</source>
        <comment>the letter of a circle&apos;s area in A = π·r²</comment>
        <translation>A</translation>
    </message>
    <message>
        <source>C</source>
        <comment>the letter of a circle&apos;s circumference in C = 2·π·r</comment>
        <translation>L</translation>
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
        <translation>; </translation>
    </message>
    <message>
        <source>%1 ≈ %2</source>
        <extracomment>An angle on a figure rounded for it: its letter and its value (&quot;α ≈ 36.87°&quot;).</extracomment>
        <translation>%1 ≈ %2</translation>
    </message>
    <message>
        <source>Area A = %1, perimeter P = %2.</source>
        <extracomment>Under the right triangle&apos;s figure: %1 its area, %2 its perimeter.</extracomment>
        <translation>Área A = %1, perímetro P = %2.</translation>
    </message>
    <message>
        <source>Angles %1 and %2.</source>
        <extracomment>Under the right triangle&apos;s figure: %1 and %2 its acute angles (&quot;α ≈ 36.87°&quot;).</extracomment>
        <translation>Ángulos %1 y %2.</translation>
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
        <translation>Figura</translation>
    </message>
    <message>
        <source>Copy Figure</source>
        <translation>Copiar la figura</translation>
    </message>
    <message>
        <source>Save Figure…</source>
        <translation>Guardar la figura…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
</context>
<context>
    <name>figure::FigureWindow</name>
    <message>
        <source>%1 - Figure</source>
        <extracomment>The figure window&apos;s title: the caption of the window whose figure it shows.</extracomment>
        <translation>%1 - Figura</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Imagen PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>Dibujo SVG (*.svg)</translation>
    </message>
    <message>
        <source>Save Figure</source>
        <translation>Guardar la figura</translation>
    </message>
    <message>
        <source>%1 - Figure.png</source>
        <translation>%1 - Figura.png</translation>
    </message>
    <message>
        <source>Show Figure</source>
        <translation>Mostrar la figura</translation>
    </message>
    <message>
        <source>Press F2 to see the figure.</source>
        <extracomment>Added to the tooltips of the geometry windows&apos; boxes.</extracomment>
        <translation>Pulse F2 para ver la figura.</translation>
    </message>
    <message>
        <source>The figure could not be written to %1: %2.</source>
        <extracomment>%1 is the file, %2 why it could not be written (&quot;the disk is full&quot;).</extracomment>
        <translation>No se pudo escribir la figura en %1: %2.</translation>
    </message>
    <message>
        <source>Figure copied</source>
        <translation>Figura copiada</translation>
    </message>
    <message>
        <source>Saved %1 in %2</source>
        <extracomment>Said once the figure is saved: %1 is the file&apos;s name, %2 its folder&apos;s.</extracomment>
        <translation>%1 guardado en %2</translation>
    </message>
</context>
<context>
    <name>figure::Painter</name>
    <message>
        <source>Too small to draw: make the window larger.</source>
        <extracomment>In place of a figure whose window is too small for it.</extracomment>
        <translation>Demasiado pequeño para dibujarlo: agrande la ventana.</translation>
    </message>
</context>
<context>
    <name>files::WholeFile</name>
    <message>
        <source>the disk is full</source>
        <translation>el disco está lleno</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>no se pudo escribir el archivo</translation>
    </message>
</context>
<context>
    <name>frmNumber</name>
    <message>
        <source>Number System</source>
        <translation>Sistemas de numeración</translation>
    </message>
    <message>
        <source>Enter a number:</source>
        <translation>Escriba un número:</translation>
    </message>
    <message>
        <source>Type a whole number with the digits of the chosen number system; it is read as you type, no Enter needed.</source>
        <translation>Escriba un número entero con las cifras del sistema elegido; se lee mientras escribe, sin pulsar Intro.</translation>
    </message>
    <message>
        <source>Use &amp;octal</source>
        <translation>&amp;Octal</translation>
    </message>
    <message>
        <source>Shows the number in octal, with the digits 0 to 7.</source>
        <translation>Muestra el número en octal, con las cifras 0 a 7.</translation>
    </message>
    <message>
        <source>Use &amp;decimal</source>
        <translation>&amp;Decimal</translation>
    </message>
    <message>
        <source>Shows the number in decimal, with the digits 0 to 9.</source>
        <translation>Muestra el número en decimal, con las cifras 0 a 9.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Closes this window.</source>
        <translation>Cierra esta ventana.</translation>
    </message>
    <message>
        <source>Use &amp;hexadecimal</source>
        <translation>&amp;Hexadecimal</translation>
    </message>
    <message>
        <source>Shows the number in hexadecimal, with the digits 0 to 9 and A to F.</source>
        <translation>Muestra el número en hexadecimal, con las cifras 0 a 9 y A a F.</translation>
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
        <translation>L = %1 · π · r = %1 · %2 · %3 = %4</translation>
    </message>
    <message>
        <source>V = (%1 ÷ %2)·π·r³ = (%1 ÷ %2) × %3 × %4³ = %5</source>
        <extracomment>The volume V of a sphere of radius r: %1 4, %2 3, %3 the program&apos;s value of pi, %4 the radius.</extracomment>
        <translation>V = (%1 : %2) · π · r³ = (%1 : %2) · %3 · %4³ = %5</translation>
    </message>
    <message>
        <source>S = %1·π·r² = %1 × %2 × %3² = %4</source>
        <extracomment>The surface area S of a sphere of radius r: %1 4, %2 the program&apos;s value of pi, %3 the radius.</extracomment>
        <translation>A = %1 · π · r² = %1 · %2 · %3² = %4</translation>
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
        <translation>La hipotenusa debe ser más larga que el cateto: %1 no es más largo que %2.</translation>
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
        <translation>P = a + b + c = %1 + %2 + %3 = %4</translation>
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
        <translation>Índice</translation>
    </message>
    <message>
        <source>The main menu</source>
        <translation>El menú principal</translation>
    </message>
    <message>
        <source>Pythagorean Theorem</source>
        <translation>Teorema de Pitágoras</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculadora</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distancia</translation>
    </message>
    <message>
        <source>Midpoint Formulas</source>
        <translation>Punto medio de un segmento</translation>
    </message>
    <message>
        <source>Two-Dimensional Figures</source>
        <translation>Figuras planas</translation>
    </message>
    <message>
        <source>Three-Dimensional Figures</source>
        <translation>Cuerpos</translation>
    </message>
    <message>
        <source>Conversions</source>
        <translation>Conversiones</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Longitud</translation>
    </message>
    <message>
        <source>Number System</source>
        <translation>Sistemas de numeración</translation>
    </message>
    <message>
        <source>About and Register Info</source>
        <translation>Información y registro</translation>
    </message>
    <message>
        <source>Mensuratrix Help</source>
        <translation>Ayuda de Mensuratrix</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Página de ayuda</translation>
    </message>
    <message>
        <source>%1 - Mensuratrix Help</source>
        <translation>%1 - Ayuda de Mensuratrix</translation>
    </message>
    <message>
        <source>%1 link</source>
        <extracomment>What a screen reader says of the link Tab selects on a help page; %1 is its text.</extracomment>
        <translation>enlace %1</translation>
    </message>
    <message>
        <source>The worksheet</source>
        <translation>La hoja de trabajo</translation>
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
        <translation>un punto</translation>
    </message>
    <message>
        <source>a comma</source>
        <translation>una coma</translation>
    </message>
    <message>
        <source>“%1”</source>
        <extracomment>A decimal separator other than a point or a comma, by itself in quotes.</extracomment>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>Write thousands without a separator (%1) and decimals with %2 (%3)</source>
        <extracomment>%1 is the number read as thousands (&quot;1000&quot;), %2 names the decimal separator (&quot;a comma&quot;), %3 is the number read as decimals (&quot;1,000&quot;).</extracomment>
        <translation>Escriba los miles sin separador (%1) y los decimales con %2 (%3)</translation>
    </message>
    <message>
        <source>Write thousands without a separator: %1</source>
        <extracomment>%1 is the number without its group separators (&quot;1234,5&quot;).</extracomment>
        <translation>Escriba los miles sin separador: %1</translation>
    </message>
    <message>
        <source>Use %1 for decimals: %2</source>
        <extracomment>%1 names the decimal separator (&quot;a point&quot;), %2 is the number written with it.</extracomment>
        <translation>Use %1 para los decimales: %2</translation>
    </message>
</context>
<context>
    <name>ui::ComputingForm</name>
    <message>
        <source>Type a number in the %1 box.</source>
        <translation>Escriba un número en la casilla «%1».</translation>
    </message>
    <message>
        <source>The number in the %1 box is too large. Type a smaller number.</source>
        <translation>El número de la casilla «%1» es demasiado grande. Escriba un número más pequeño.</translation>
    </message>
    <message>
        <source>The result is too large. Type a smaller number in the %1 box.</source>
        <translation>El resultado es demasiado grande. Escriba un número más pequeño en la casilla «%1».</translation>
    </message>
    <message>
        <source>The number in the %1 box is too small to compute exactly. Type a larger number.</source>
        <translation>El número de la casilla «%1» es demasiado pequeño para calcularlo con exactitud. Escriba un número más grande.</translation>
    </message>
    <message>
        <source>The result is too small to compute exactly. Type a larger number in the %1 box.</source>
        <translation>El resultado es demasiado pequeño para calcularlo con exactitud. Escriba un número más grande en la casilla «%1».</translation>
    </message>
    <message>
        <source>This result came from earlier numbers: press Enter in the %1 box to compute it again.</source>
        <translation>Este resultado viene de números anteriores: pulse Intro en la casilla «%1» para volver a calcularlo.</translation>
    </message>
    <message>
        <source>Copy Working</source>
        <translation>Copiar el cálculo</translation>
    </message>
    <message>
        <source>This result came from earlier numbers: press Ctrl+Enter in the %1 box to compute it again.</source>
        <translation>Este resultado viene de números anteriores: pulse Ctrl+Intro en la casilla «%1» para volver a calcularlo.</translation>
    </message>
    <message>
        <source>The %1 box names a unit this program does not know: %2. Type a number alone, or with one of the units in, ft, yd, mi, mm, cm, m and km.</source>
        <translation>La casilla «%1» contiene una unidad que este programa no conoce: %2. Escriba un número solo, o con una de las unidades in, ft, yd, mi, mm, cm, m y km.</translation>
    </message>
</context>
<context>
    <name>ui::MessageBox</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <extracomment>Asked before a file is written over: %1 is the file&apos;s path.</extracomment>
        <translation>%1 ya existe.
¿Desea reemplazarlo?</translation>
    </message>
</context>
<context>
    <name>ui::TextBox</name>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Show Worksheet</source>
        <translation>Mostrar la hoja de trabajo</translation>
    </message>
</context>
<context>
    <name>worksheet::Document</name>
    <message>
        <source>Page %1 of %2</source>
        <extracomment>Under every page of the worksheet: &quot;Page 1 of 3&quot;.</extracomment>
        <translation>Página %1 de %2</translation>
    </message>
</context>
<context>
    <name>worksheet::Entry</name>
    <message>
        <source>Calculator</source>
        <translation>Calculadora</translation>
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
        <translation>Calculadora: %1</translation>
    </message>
    <message>
        <source>Calculator cleared</source>
        <translation>Calculadora borrada</translation>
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
        <translation>El archivo de la hoja de trabajo %1 no se puede leer ni apartar. Se deja como está, y la hoja de trabajo de esta sesión no se guarda.</translation>
    </message>
    <message>
        <source>The worksheet file %1 was written by a newer version of Mensuratrix.</source>
        <translation>El archivo de la hoja de trabajo %1 fue escrito por una versión más reciente de Mensuratrix.</translation>
    </message>
    <message>
        <source>The worksheet file %1 cannot be read.</source>
        <translation>El archivo de la hoja de trabajo %1 no se puede leer.</translation>
    </message>
    <message>
        <source>It has been moved aside as %1, and the worksheet starts empty.</source>
        <translation>Se ha apartado como %1, y la hoja de trabajo empieza vacía.</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>no se puede crear la carpeta %1</translation>
    </message>
    <message>
        <source>another copy of Mensuratrix keeps it locked</source>
        <translation>otra copia de Mensuratrix la mantiene bloqueada</translation>
    </message>
    <message>
        <source>the file cannot be read, nor moved aside</source>
        <translation>el archivo no se puede leer ni apartar</translation>
    </message>
</context>
<context>
    <name>worksheet::Worksheet</name>
    <message>
        <source>The worksheet cannot be saved in %1: %2. This session&apos;s worksheet is kept while the program runs.</source>
        <translation>La hoja de trabajo no se puede guardar en %1: %2. La hoja de trabajo de esta sesión se conserva mientras el programa esté abierto.</translation>
    </message>
</context>
<context>
    <name>worksheet::WorksheetWindow</name>
    <message>
        <source>Worksheet</source>
        <translation>Hoja de trabajo</translation>
    </message>
    <message>
        <source>Plain text (*.txt)</source>
        <translation>Texto sin formato (*.txt)</translation>
    </message>
    <message>
        <source>Web page (*.html *.htm)</source>
        <translation>Página web (*.html *.htm)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Documento PDF (*.pdf)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Copy &amp;All</source>
        <translation>Copiar &amp;todo</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Vaciar</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>Use &amp;Result</source>
        <translation>Usar el &amp;resultado</translation>
    </message>
    <message>
        <source>&amp;Save As…</source>
        <translation>&amp;Guardar como…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>Im&amp;primir…</translation>
    </message>
    <message>
        <source>Worksheet entries</source>
        <translation>Entradas de la hoja de trabajo</translation>
    </message>
    <message>
        <source>Copies the selected entries, as text and formatted (Ctrl+C).</source>
        <translation>Copia las entradas elegidas, como texto y con formato (Ctrl+C).</translation>
    </message>
    <message>
        <source>Copies the whole worksheet, as text and formatted.</source>
        <translation>Copia toda la hoja de trabajo, como texto y con formato.</translation>
    </message>
    <message>
        <source>Deletes the selected entries (Delete).</source>
        <translation>Elimina las entradas elegidas (Supr).</translation>
    </message>
    <message>
        <source>Deletes every entry; Undo brings them back.</source>
        <translation>Elimina todas las entradas; Deshacer las recupera.</translation>
    </message>
    <message>
        <source>Brings back what Delete or Clear took, until this window closes (Ctrl+Z).</source>
        <translation>Recupera lo que Eliminar o Vaciar quitó, hasta que se cierre esta ventana (Ctrl+Z).</translation>
    </message>
    <message>
        <source>Puts the result of the selected calculator line on the calculator&apos;s display.</source>
        <translation>Pone el resultado de la línea de calculadora elegida en la pantalla de la calculadora.</translation>
    </message>
    <message>
        <source>Saves the worksheet as plain text, a web page or a PDF document (Ctrl+S).</source>
        <translation>Guarda la hoja de trabajo como texto sin formato, página web o documento PDF (Ctrl+S).</translation>
    </message>
    <message>
        <source>Prints the worksheet (Ctrl+P).</source>
        <translation>Imprime la hoja de trabajo (Ctrl+P).</translation>
    </message>
    <message>
        <source>Save Worksheet As</source>
        <translation>Guardar la hoja de trabajo como</translation>
    </message>
    <message>
        <source>worksheet</source>
        <translation>hoja de trabajo</translation>
    </message>
    <message>
        <source>The worksheet cannot be saved as %1: %2.</source>
        <translation>La hoja de trabajo no se puede guardar como %1: %2.</translation>
    </message>
    <message>
        <source>The worksheet cannot be printed: %1.</source>
        <translation>La hoja de trabajo no se puede imprimir: %1.</translation>
    </message>
    <message>
        <source>%1, %2 of %3</source>
        <extracomment>An entry of the worksheet with its place in the list: &quot;Calculator: 2 + 3 = 5, 7 of 7&quot;.</extracomment>
        <translation>%1, %2 de %3</translation>
    </message>
    <message>
        <source>Copied: %1</source>
        <translation>Copiado: %1</translation>
    </message>
    <message>
        <source>Copied %1 entries</source>
        <translation>%1 entradas copiadas</translation>
    </message>
    <message>
        <source>Copied the whole worksheet</source>
        <translation>Copiada toda la hoja de trabajo</translation>
    </message>
    <message>
        <source>Deleted: %1</source>
        <translation>Eliminado: %1</translation>
    </message>
    <message>
        <source>Deleted %1 entries</source>
        <translation>%1 entradas eliminadas</translation>
    </message>
    <message>
        <source>Worksheet cleared. Undo brings the entries back.</source>
        <translation>Hoja de trabajo vaciada. Deshacer recupera las entradas.</translation>
    </message>
    <message>
        <source>Brought back: %1</source>
        <translation>Recuperado: %1</translation>
    </message>
    <message>
        <source>Brought back %1 entries</source>
        <translation>%1 entradas recuperadas</translation>
    </message>
    <message>
        <source>Saved %1 in %2</source>
        <extracomment>Said once the worksheet is saved: %1 is the file&apos;s name, %2 its folder&apos;s.</extracomment>
        <translation>%1 guardado en %2</translation>
    </message>
    <message>
        <source>&amp;Notes…</source>
        <translation>&amp;Notas…</translation>
    </message>
    <message>
        <source>&amp;Header…</source>
        <translation>Enca&amp;bezado…</translation>
    </message>
    <message>
        <source>Gives the selected entry a task line above it and an answer line below it.</source>
        <translation>Da a la entrada elegida una línea de enunciado encima y una línea de respuesta debajo.</translation>
    </message>
    <message>
        <source>Your name, class and the worksheet&apos;s title, and how answers are rounded.</source>
        <translation>Nombre, clase y título de la hoja, y cómo se redondean las respuestas.</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>&amp;Heading, above the tape lines from here:</source>
        <translation>&amp;Título, encima de las líneas de la cinta desde aquí:</translation>
    </message>
    <message>
        <source>&amp;Task, above the entry:</source>
        <translation>&amp;Enunciado, encima de la entrada:</translation>
    </message>
    <message>
        <source>&amp;Answer, below the entry:</source>
        <translation>&amp;Respuesta, debajo de la entrada:</translation>
    </message>
    <message>
        <source>Header and Rounding</source>
        <translation>Encabezado y redondeo</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nombre:</translation>
    </message>
    <message>
        <source>&amp;Class or course:</source>
        <translation>&amp;Clase o curso:</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>&amp;Título:</translation>
    </message>
    <message>
        <source>&amp;Round answers:</source>
        <translation>&amp;Redondear las respuestas:</translation>
    </message>
    <message>
        <source>Not rounded</source>
        <translation>Sin redondear</translation>
    </message>
    <message>
        <source>To decimal places</source>
        <translation>A decimales</translation>
    </message>
    <message>
        <source>To significant figures</source>
        <translation>A cifras significativas</translation>
    </message>
    <message>
        <source>&amp;Places or figures:</source>
        <translation>&amp;Decimales o cifras:</translation>
    </message>
</context>
<context>
    <name>worksheet::Writer</name>
    <message>
        <source>Worksheet</source>
        <translation>Hoja de trabajo</translation>
    </message>
    <message>
        <source>Figure of %1</source>
        <translation>Figura: %1</translation>
    </message>
    <message>
        <source>en</source>
        <extracomment>The language of the documents&apos; words, as a language code: &quot;de&quot; for German.</extracomment>
        <translation>es</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <extracomment>In the header of a worksheet handed in: the student&apos;s name.</extracomment>
        <translation>Nombre: %1</translation>
    </message>
    <message>
        <source>Class: %1</source>
        <extracomment>In the header of a worksheet handed in: the student&apos;s class or course.</extracomment>
        <translation>Clase: %1</translation>
    </message>
</context>
</TS>
