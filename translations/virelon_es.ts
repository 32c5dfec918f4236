<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AboutTab</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>About Virelon</source>
        <translation>Acerca de Virelon</translation>
    </message>
    <message>
        <source>Virelon v. %1</source>
        <translation>Virelon v. %1</translation>
    </message>
    <message>
        <source>A teaching tool for students, teachers and scientists of neuroscience, biophysics, biomedical engineering and artificial intelligence.</source>
        <translation>Una herramienta didáctica para estudiantes, docentes y científicos de neurociencia, biofísica, ingeniería biomédica e inteligencia artificial.</translation>
    </message>
    <message>
        <source>Virelon simulates the following features of real biological neuron:</source>
        <translation>Virelon simula las siguientes propiedades de una neurona biológica real:</translation>
    </message>
    <message>
        <source>1) antagonistic Receptive Fields (RF)</source>
        <translation>1) campos receptivos (CR) antagónicos</translation>
    </message>
    <message>
        <source>2) Peristimulus Time Histogram (PSTH output signal).</source>
        <translation>2) histograma peri-estímulo (PSTH, señal de salida).</translation>
    </message>
    <message>
        <source>Full description is available at the address:</source>
        <translation>La descripción completa está disponible en:</translation>
    </message>
    <message>
        <source>Last updated: 2021-06-27</source>
        <translation>Última actualización: 2021-06-27</translation>
    </message>
    <message>
        <source>A description of the neuron model behind the receptive field and the PSTH is available at the address:</source>
        <translation>Una descripción del modelo de neurona detrás del campo receptivo y del PSTH está disponible en:</translation>
    </message>
    <message>
        <source>INI file location:</source>
        <translation>Ubicación del archivo INI:</translation>
    </message>
</context>
<context>
    <name>Accessibility</name>
    <message>
        <source>Receptive field: not built yet</source>
        <translation>Campo receptivo: aún no construido</translation>
    </message>
    <message>
        <source>Receptive field: no response, field radius %1</source>
        <translation>Campo receptivo: sin respuesta, radio del campo %1</translation>
    </message>
    <message>
        <source>Receptive field: %1 field to radius %2</source>
        <translation>Campo receptivo: campo %1 hasta el radio %2</translation>
    </message>
    <message>
        <source>Receptive field: %1 centre to radius %2, %3 surround to radius %4</source>
        <translation>Campo receptivo: centro %1 hasta el radio %2, periferia %3 hasta el radio %4</translation>
    </message>
    <message>
        <source>Stimulus: not built yet</source>
        <translation>Estímulo: aún no construido</translation>
    </message>
    <message>
        <source>, inverted</source>
        <translation>, invertido</translation>
    </message>
    <message>
        <source>Stimulus: disc of radius %1 at X offset %2, Y offset %3 over the receptive field%4</source>
        <translation>Estímulo: disco de radio %1 con desplazamiento X %2, desplazamiento Y %3 sobre el campo receptivo%4</translation>
    </message>
    <message>
        <source>Stimulus: grating of bars %1 pixels wide, turned by %2 degrees, over the receptive field%3</source>
        <translation>Estímulo: rejilla de barras de %1 píxeles de ancho, girada %2 grados, sobre el campo receptivo%3</translation>
    </message>
    <message>
        <source>PSTH: not computed yet</source>
        <translation>PSTH: aún no calculado</translation>
    </message>
    <message>
        <source>PSTH: peak %1 at point %2; the stimulus is on until point %3, the run ends at point %4</source>
        <translation>PSTH: pico %1 en el punto %2; el estímulo está encendido hasta el punto %3, el registro termina en el punto %4</translation>
    </message>
    <message>
        <source>Experiment: not run yet</source>
        <translation>Experimento: aún no ejecutado</translation>
    </message>
    <message>
        <source>Experiment: average spike frequency for stimulus radii %1 to %2; highest %3 at radius %4</source>
        <translation>Experimento: frecuencia media de disparo para radios del estímulo de %1 a %2; máxima %3 en el radio %4</translation>
    </message>
    <message>
        <source>; kept for comparison: </source>
        <translation>; guardados para comparar: </translation>
    </message>
    <message>
        <source>Receptive field: hidden until the reveal, field radius %1</source>
        <translation>Campo receptivo: oculto hasta revelarlo, radio del campo %1</translation>
    </message>
</context>
<context>
    <name>Analysis</name>
    <message>
        <source>a grating fills the field at every step: the disc models do not apply</source>
        <translation>una rejilla llena el campo en cada paso: los modelos del disco no se aplican</translation>
    </message>
    <message>
        <source>an inverted stimulus darkens a disc in a lit field: the disc models do not apply</source>
        <translation>un estímulo invertido oscurece un disco en un campo iluminado: los modelos del disco no se aplican</translation>
    </message>
    <message>
        <source>the curve does not determine it</source>
        <translation>la curva no lo determina</translation>
    </message>
    <message>
        <source>converged</source>
        <translation>convergido</translation>
    </message>
    <message>
        <source>the range ends before the last signal has arrived: the curve shows only the rising response</source>
        <translation>el rango termina antes de que llegue la última señal: la curva muestra solo la respuesta creciente</translation>
    </message>
    <message>
        <source>the model matches the curve exactly</source>
        <translation>el modelo coincide exactamente con la curva</translation>
    </message>
    <message>
        <source>a residual is not a finite number</source>
        <translation>un residuo no es un número finito</translation>
    </message>
    <message>
        <source>a value of the curve is not a finite number</source>
        <translation>un valor de la curva no es un número finito</translation>
    </message>
    <message>
        <source>no finite best fit: centre and surround are not separable in this curve (the fit improves as ws approaches wc with Kc and Ks growing without bound)</source>
        <translation>no hay un mejor ajuste finito: centro y periferia no son separables en esta curva (el ajuste mejora a medida que ws se acerca a wc con Kc y Ks creciendo sin límite)</translation>
    </message>
    <message>
        <source>no finite best fit: a Gaussian wider than the swept radii can show (its width and gain grow without bound)</source>
        <translation>no hay un mejor ajuste finito: una gaussiana más ancha de lo que los radios barridos pueden mostrar (su anchura y su ganancia crecen sin límite)</translation>
    </message>
    <message>
        <source>the centre is narrower than one radius step, so its width is not determined</source>
        <translation>el centro es más estrecho que un paso de radio, así que su anchura no está determinada</translation>
    </message>
    <message>
        <source>a response is not a finite number</source>
        <translation>una respuesta no es un número finito</translation>
    </message>
    <message>
        <source>the curve is flat</source>
        <translation>la curva es plana</translation>
    </message>
    <message>
        <source>the curve never rises above the spontaneous activity</source>
        <translation>la curva nunca supera la actividad espontánea</translation>
    </message>
    <message>
        <source>the peak rate is not above zero</source>
        <translation>la tasa máxima no es mayor que cero</translation>
    </message>
    <message>
        <source>the curve does not fall after its peak</source>
        <translation>la curva no baja después de su pico</translation>
    </message>
    <message>
        <source>a grating sweep varies the bar width, not a disc&apos;s diameter</source>
        <translation>un barrido de rejilla varía el ancho de las barras, no el diámetro de un disco</translation>
    </message>
    <message>
        <source>not a grating sweep</source>
        <translation>no es un barrido de rejilla</translation>
    </message>
    <message>
        <source>difference of Gaussians</source>
        <translation>diferencia de gaussianas</translation>
    </message>
    <message>
        <source>ratio of Gaussians</source>
        <translation>cociente de gaussianas</translation>
    </message>
    <message>
        <source>fewer than %1 radii computed</source>
        <translation>menos de %1 radios calculados</translation>
    </message>
    <message>
        <source>fewer than %1 radii to fit</source>
        <translation>menos de %1 radios para ajustar</translation>
    </message>
    <message>
        <source>the range ends at time %1, before the last arrival at %2: the curve shows only the rising response</source>
        <translation>el rango termina en el tiempo %1, antes de la última llegada en %2: la curva muestra solo la respuesta creciente</translation>
    </message>
    <message>
        <source>%1 (approached in a limit, no finite best fit)</source>
        <translation>%1 (alcanzado en un límite, no hay un mejor ajuste finito)</translation>
    </message>
    <message>
        <source>within the constraints the best description is no response at all (Kc = 0)</source>
        <translation>dentro de las restricciones, la mejor descripción es ninguna respuesta (Kc = 0)</translation>
    </message>
    <message>
        <source>no surround in this curve (Ks = 0)</source>
        <translation>no hay periferia en esta curva (Ks = 0)</translation>
    </message>
    <message>
        <source>no centre in this curve (Kc = 0)</source>
        <translation>no hay centro en esta curva (Kc = 0)</translation>
    </message>
    <message>
        <source>the surround is no wider than the centre (ws = wc)</source>
        <translation>la periferia no es más ancha que el centro (ws = wc)</translation>
    </message>
    <message>
        <source>no finite best fit: the divisive surround&apos;s gain grows without bound</source>
        <translation>no hay un mejor ajuste finito: la ganancia de la periferia divisiva crece sin límite</translation>
    </message>
</context>
<context>
    <name>AnalysisPanel</name>
    <message>
        <source>Preferred radius</source>
        <translation>Radio preferido</translation>
    </message>
    <message>
        <source>Peak response</source>
        <translation>Respuesta máxima</translation>
    </message>
    <message>
        <source>Largest-radius response</source>
        <translation>Respuesta al radio mayor</translation>
    </message>
    <message>
        <source>Suppression index</source>
        <translation>Índice de supresión</translation>
    </message>
    <message>
        <source>Suppression index of rates floored at 0</source>
        <translation>Índice de supresión de las tasas acotadas en 0</translation>
    </message>
    <message>
        <source>Radius at 95 % of peak</source>
        <translation>Radio al 95 % del pico</translation>
    </message>
    <message>
        <source>Summation field diameter (GSF)</source>
        <translation>Diámetro del campo de suma (GSF)</translation>
    </message>
    <message>
        <source>Surround suppression diameter</source>
        <translation>Diámetro de supresión periférica</translation>
    </message>
    <message>
        <source>Preferred bar width</source>
        <translation>Ancho de barra preferido</translation>
    </message>
    <message>
        <source>Bar width at 95 % of peak</source>
        <translation>Ancho de barra al 95 % del pico</translation>
    </message>
    <message>
        <source>Difference of Gaussians</source>
        <translation>Diferencia de gaussianas</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Ajuste</translation>
    </message>
    <message>
        <source>R0 (held)</source>
        <translation>R0 (fijo)</translation>
    </message>
    <message>
        <source>Centre extent 2wc</source>
        <translation>Extensión del centro 2wc</translation>
    </message>
    <message>
        <source>Surround extent 2ws</source>
        <translation>Extensión de la periferia 2ws</translation>
    </message>
    <message>
        <source>Ratio of Gaussians</source>
        <translation>Cociente de gaussianas</translation>
    </message>
    <message>
        <source>Better model (smaller AIC)</source>
        <translation>Mejor modelo (AIC menor)</translation>
    </message>
    <message>
        <source>undefined</source>
        <translation>indefinido</translation>
    </message>
    <message>
        <source>on a bound</source>
        <translation>en un límite</translation>
    </message>
    <message>
        <source>&lt;div&gt;Undefined: %1.&lt;/div&gt;</source>
        <translation>&lt;div&gt;Indefinido: %1.&lt;/div&gt;</translation>
    </message>
    <message>
        <source>&lt;div&gt;Note: %1.&lt;/div&gt;</source>
        <translation>&lt;div&gt;Nota: %1.&lt;/div&gt;</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>División de coma flotante por cero</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Operación de coma flotante no válida</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is an invalid float</source>
        <translation>«%1» no es un número decimal válido</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is an invalid integer</source>
        <translation>«%1» no es un entero válido</translation>
    </message>
    <message>
        <source>Unable to create file &quot;%1&quot;: %2</source>
        <translation>No se puede crear el archivo «%1»: %2</translation>
    </message>
    <message>
        <source>Unable to read file &quot;%1&quot;: %2</source>
        <translation>No se puede leer el archivo «%1»: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no neuron parameters; nothing was loaded.</source>
        <translation>«%1» no contiene parámetros de neurona; no se cargó nada.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; cannot be read: %2. Virelon starts with its default settings and leaves that file as it is.</source>
        <translation>El archivo de configuración «%1» no se puede leer: %2. Virelon arranca con su configuración predeterminada y deja ese archivo como está.</translation>
    </message>
    <message>
        <source>Disk Full</source>
        <translation>Disco lleno</translation>
    </message>
</context>
<context>
    <name>ExperimentTab</name>
    <message>
        <source>Circular stimulus of variable radius experiment</source>
        <translation>Experimento de radio variable</translation>
    </message>
    <message>
        <source>Radius of stimulus</source>
        <translation>Radio del estímulo</translation>
    </message>
    <message>
        <source>Average spike frequency</source>
        <translation>Frecuencia media de disparo</translation>
    </message>
    <message>
        <source>Experiment table</source>
        <translation>Tabla del experimento</translation>
    </message>
    <message>
        <source>The experiment radius by radius: stimulus radius and average spike frequency.</source>
        <translation>El experimento radio a radio: radio del estímulo y frecuencia media de disparo.</translation>
    </message>
    <message>
        <source>Range of PSTH output for calculation of average spike frequency</source>
        <translation>Rango del PSTH para la frecuencia media de disparo</translation>
    </message>
    <message>
        <source>Experiment progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Show analysis</source>
        <translation>Mostrar análisis</translation>
    </message>
    <message>
        <source>Analysis of the experiment</source>
        <translation>Análisis del experimento</translation>
    </message>
    <message>
        <source>The analysis follows when the experiment has run.</source>
        <translation>El análisis aparece cuando el experimento se ha ejecutado.</translation>
    </message>
    <message>
        <source>Current run</source>
        <translation>Ejecución actual</translation>
    </message>
</context>
<context>
    <name>Figure</name>
    <message>
        <source>PSTH points %1 to %2</source>
        <translation>puntos del PSTH %1 a %2</translation>
    </message>
    <message>
        <source>All parameters at their defaults.</source>
        <translation>Todos los parámetros en sus valores predeterminados.</translation>
    </message>
    <message>
        <source>Parameters changed from the defaults: </source>
        <translation>Parámetros cambiados respecto a los predeterminados: </translation>
    </message>
    <message>
        <source>current run, </source>
        <translation>ejecución actual, </translation>
    </message>
    <message>
        <source>signal on</source>
        <translation>señal encendida</translation>
    </message>
    <message>
        <source>signal off</source>
        <translation>señal apagada</translation>
    </message>
    <message>
        <source>averaging range of the experiment, </source>
        <translation>rango promediado del experimento, </translation>
    </message>
    <message>
        <source>current run: </source>
        <translation>ejecución actual: </translation>
    </message>
    <message>
        <source>mean spike frequency over </source>
        <translation>frecuencia media de disparo sobre </translation>
    </message>
    <message>
        <source>spontaneous activity</source>
        <translation>actividad espontánea</translation>
    </message>
    <message>
        <source>Receptive field (radius %1 pixels)</source>
        <translation>Campo receptivo (radio %1 píxeles)</translation>
    </message>
    <message>
        <source>Stimulus over the receptive field</source>
        <translation>Estímulo sobre el campo receptivo</translation>
    </message>
    <message>
        <source>Peri-stimulus time histogram</source>
        <translation>Histograma peri-estímulo</translation>
    </message>
    <message>
        <source>Variable-radius experiment: mean spike frequency over %1 against the radius of a centred stimulus</source>
        <translation>Experimento de radio variable: frecuencia media de disparo sobre %1 frente al radio de un estímulo centrado</translation>
    </message>
    <message>
        <source>time (time units; one PSTH point every %1)</source>
        <translation>tiempo (unidades de tiempo; un punto del PSTH cada %1)</translation>
    </message>
    <message>
        <source>spike frequency (spikes per time unit)</source>
        <translation>frecuencia de disparo (potenciales de acción por unidad de tiempo)</translation>
    </message>
    <message>
        <source>No sweep has been run yet.</source>
        <translation>Aún no se ha ejecutado ningún barrido.</translation>
    </message>
    <message>
        <source>radius of the stimulus (pixels)</source>
        <translation>radio del estímulo (píxeles)</translation>
    </message>
    <message>
        <source>mean spike frequency (spikes per time unit)</source>
        <translation>frecuencia media de disparo (potenciales de acción por unidad de tiempo)</translation>
    </message>
    <message>
        <source>100 field pixels (the picture is %1 x %2 pixels)</source>
        <translation>100 píxeles del campo (la imagen mide %1 x %2 píxeles)</translation>
    </message>
    <message>
        <source>ON field: light raises the firing</source>
        <translation>campo ON: la luz aumenta el disparo</translation>
    </message>
    <message>
        <source>OFF field: light lowers the firing</source>
        <translation>campo OFF: la luz reduce el disparo</translation>
    </message>
    <message>
        <source>rim: the field ends</source>
        <translation>borde: el campo termina</translation>
    </message>
    <message>
        <source>brightened: under the stimulus</source>
        <translation>aclarado: bajo el estímulo</translation>
    </message>
    <message>
        <source>Field centre at pixel (250, 250); the soma lies %1 pixels beneath it.</source>
        <translation>Centro del campo en el píxel (250, 250); el soma está %1 píxeles por debajo.</translation>
    </message>
    <message>
        <source>Hidden by the lesson: %1.</source>
        <translation>Ocultos por la lección: %1.</translation>
    </message>
    <message>
        <source>All other parameters at their defaults.</source>
        <translation>Todos los demás parámetros en sus valores predeterminados.</translation>
    </message>
    <message>
        <source>the field: hidden until the reveal</source>
        <translation>el campo: oculto hasta revelarlo</translation>
    </message>
</context>
<context>
    <name>FileFilters</name>
    <message>
        <source>TXT file (*.txt)|*.txt|</source>
        <translation>Archivo TXT (*.txt)|*.txt|</translation>
    </message>
    <message>
        <source>All files (*)|*|</source>
        <translation>Todos los archivos (*)|*|</translation>
    </message>
    <message>
        <source>Virelon lesson (*.vlesson)|*.vlesson|</source>
        <translation>Lección de Virelon (*.vlesson)|*.vlesson|</translation>
    </message>
    <message>
        <source>TXT files (*.txt)|*.txt|</source>
        <translation>Archivos TXT (*.txt)|*.txt|</translation>
    </message>
    <message>
        <source>JPG image (*.jpg)|*.jpg|BMP image (*.bmp)|*.bmp|</source>
        <translation>Imagen JPG (*.jpg)|*.jpg|Imagen BMP (*.bmp)|*.bmp|</translation>
    </message>
    <message>
        <source>SVG figure (*.svg)|*.svg|PDF figure (*.pdf)|*.pdf|PNG figure, 300 dpi (*.png)|*.png|PNG figure, 150 dpi (*.png)|*.png|PNG figure, 600 dpi (*.png)|*.png|</source>
        <translation>Figura SVG (*.svg)|*.svg|Figura PDF (*.pdf)|*.pdf|Figura PNG, 300 ppp (*.png)|*.png|Figura PNG, 150 ppp (*.png)|*.png|Figura PNG, 600 ppp (*.png)|*.png|</translation>
    </message>
    <message>
        <source>PDF lab report (*.pdf)|*.pdf|</source>
        <translation>Informe de prácticas en PDF (*.pdf)|*.pdf|</translation>
    </message>
    <message>
        <source>PNG image (*.png)|*.png|JPG image (*.jpg)|*.jpg|BMP image (*.bmp)|*.bmp|</source>
        <translation>Imagen PNG (*.png)|*.png|Imagen JPG (*.jpg)|*.jpg|Imagen BMP (*.bmp)|*.bmp|</translation>
    </message>
    <message>
        <source>TXT file (*.txt)|*.txt|CSV with header (*.csv)|*.csv|CSV with header, decimal comma (*.csv)|*.csv|</source>
        <translation>Archivo TXT (*.txt)|*.txt|CSV con encabezado (*.csv)|*.csv|CSV con encabezado, coma decimal (*.csv)|*.csv|</translation>
    </message>
    <message>
        <source>CSV file (*.csv)|*.csv|CSV file, decimal comma (*.csv)|*.csv|</source>
        <translation>Archivo CSV (*.csv)|*.csv|Archivo CSV, coma decimal (*.csv)|*.csv|</translation>
    </message>
    <message>
        <source>CSV with header (*.csv)|*.csv|CSV with header, decimal comma (*.csv)|*.csv|</source>
        <translation>CSV con encabezado (*.csv)|*.csv|CSV con encabezado, coma decimal (*.csv)|*.csv|</translation>
    </message>
</context>
<context>
    <name>FitStyle</name>
    <message>
        <source>difference-of-Gaussians fit</source>
        <translation>ajuste: diferencia de gaussianas</translation>
    </message>
    <message>
        <source>ratio-of-Gaussians fit</source>
        <translation>ajuste: cociente de gaussianas</translation>
    </message>
</context>
<context>
    <name>HiddenValues</name>
    <message>
        <source>hidden</source>
        <translation>oculto</translation>
    </message>
</context>
<context>
    <name>KeptCurves</name>
    <message>
        <source>Kept %1 replaces kept %2, the oldest: %3 at most.</source>
        <translation>Guardado %1 sustituye a guardado %2, el más antiguo: %3 como máximo.</translation>
    </message>
</context>
<context>
    <name>KeptOverlay</name>
    <message>
        <source>current run</source>
        <translation>ejecución actual</translation>
    </message>
</context>
<context>
    <name>KeptRuns</name>
    <message>
        <source>inverted grating, %1°</source>
        <translation>rejilla invertida, %1°</translation>
    </message>
    <message>
        <source>grating, %1°</source>
        <translation>rejilla, %1°</translation>
    </message>
    <message>
        <source>inverted disc</source>
        <translation>disco invertido</translation>
    </message>
    <message>
        <source>disc</source>
        <translation>disco</translation>
    </message>
    <message>
        <source>range %1–%2</source>
        <translation>rango %1–%2</translation>
    </message>
    <message>
        <source>Kept %1</source>
        <translation>Guardado %1</translation>
    </message>
    <message>
        <source>%1 (kept %2)</source>
        <translation>%1 (guardado %2)</translation>
    </message>
    <message>
        <source>%1, r %2 at (%3, %4)</source>
        <translation>%1, r %2 en (%3, %4)</translation>
    </message>
    <message>
        <source>%1 r %2 at (%3, %4)</source>
        <translation>%1 r %2 en (%3, %4)</translation>
    </message>
</context>
<context>
    <name>LabReport</name>
    <message>
        <source>Virelon lab report</source>
        <translation>Informe de prácticas de Virelon</translation>
    </message>
    <message>
        <source>%1, written by %2</source>
        <translation>%1, generado por %2</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parámetro</translation>
    </message>
    <message>
        <source>Code name</source>
        <translation>Nombre en el código</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>* changed from its default, which follows in brackets. A sweep centres the stimulus and grows it.</source>
        <translation>* cambiado respecto a su valor predeterminado, que sigue entre corchetes. Un barrido centra el estímulo y lo agranda.</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parámetros</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>none yet</source>
        <translation>ninguno todavía</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>píxeles</translation>
    </message>
    <message>
        <source>longest path from the field to the soma</source>
        <translation>trayecto más largo del campo al soma</translation>
    </message>
    <message>
        <source>time units</source>
        <translation>unidades de tiempo</translation>
    </message>
    <message>
        <source>longest delay of a signal to the soma</source>
        <translation>mayor retardo de una señal hasta el soma</translation>
    </message>
    <message>
        <source>first signal of a covered point arrives</source>
        <translation>llega la primera señal de un punto cubierto</translation>
    </message>
    <message>
        <source>how long the stimulus stays on</source>
        <translation>cuánto tiempo permanece encendido el estímulo</translation>
    </message>
    <message>
        <source>signal-on and signal-off phases together</source>
        <translation>fases de señal encendida y apagada juntas</translation>
    </message>
    <message>
        <source>PSTH point</source>
        <translation>punto del PSTH</translation>
    </message>
    <message>
        <source>last point of the signal-on phase</source>
        <translation>último punto de la fase de señal encendida</translation>
    </message>
    <message>
        <source>end of the computed points</source>
        <translation>fin de los puntos calculados</translation>
    </message>
    <message>
        <source>Experiment radii</source>
        <translation>Radios del experimento</translation>
    </message>
    <message>
        <source>stimulus radii the last sweep computed</source>
        <translation>radios del estímulo calculados en el último barrido</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Meaning</source>
        <translation>Significado</translation>
    </message>
    <message>
        <source>Derived values</source>
        <translation>Valores derivados</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Medida</translation>
    </message>
    <message>
        <source>Receptive field</source>
        <translation>Campo receptivo</translation>
    </message>
    <message>
        <source>Stimulus</source>
        <translation>Estímulo</translation>
    </message>
    <message>
        <source>PSTH</source>
        <translation>PSTH</translation>
    </message>
    <message>
        <source>Experiment</source>
        <translation>Experimento</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>No sweep has been run yet.</source>
        <translation>Aún no se ha ejecutado ningún barrido.</translation>
    </message>
    <message>
        <source>Radius in pixels; mean spike frequency in spikes per time unit over %1 to %2 (the grid&apos;s numbers).</source>
        <translation>Radio en píxeles; frecuencia media de disparo en potenciales de acción por unidad de tiempo sobre %1 a %2 (los números de la tabla).</translation>
    </message>
    <message>
        <source>PSTH points %1</source>
        <translation>puntos del PSTH %1</translation>
    </message>
    <message>
        <source>Experiment table</source>
        <translation>Tabla del experimento</translation>
    </message>
    <message>
        <source>Kept curve “%1”</source>
        <translation>Curva guardada «%1»</translation>
    </message>
    <message>
        <source>Radius in pixels; mean spike frequency in spikes per time unit, as the kept run recorded it.</source>
        <translation>Radio en píxeles; frecuencia media de disparo en potenciales de acción por unidad de tiempo, tal como la registró la ejecución guardada.</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>Mean spike frequency</source>
        <translation>Frecuencia media de disparo</translation>
    </message>
    <message>
        <source>Virelon lab report, %1</source>
        <translation>Informe de prácticas de Virelon, %1</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source>current run</source>
        <translation>ejecución actual</translation>
    </message>
    <message>
        <source>undefined</source>
        <translation>indefinido</translation>
    </message>
    <message>
        <source>on a bound</source>
        <translation>en un límite</translation>
    </message>
    <message>
        <source>Area-summation analysis of the experiment&apos;s curves</source>
        <translation>Análisis de suma espacial de las curvas del experimento</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Curva</translation>
    </message>
    <message>
        <source>Why a value is undefined or on a bound</source>
        <translation>Por qué un valor es indefinido o está en un límite</translation>
    </message>
    <message>
        <source>Trials drawn from the PSTH as the rate (floored at zero): raster and counted PSTH</source>
        <translation>Ensayos extraídos del PSTH como tasa (acotada en cero): ráster y PSTH contado</translation>
    </message>
    <message>
        <source>Spikes</source>
        <translation>Potenciales de acción</translation>
    </message>
    <message>
        <source>Profile, map and frequency</source>
        <translation>Perfil, mapa y frecuencia</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>The language changes when Virelon is started again.</source>
        <translation>El idioma cambia cuando Virelon se vuelve a iniciar.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>Idioma del escritorio</translation>
    </message>
</context>
<context>
    <name>Legend</name>
    <message>
        <source>Color markings and their meanings</source>
        <translation>Colores y su significado</translation>
    </message>
    <message>
        <source>Stimulus signal field (white)</source>
        <translation>Zona del estímulo (blanco)</translation>
    </message>
    <message>
        <source>Peri-stimulus-time-histogram (PSTH):</source>
        <translation>Histograma peri-estímulo (PSTH):</translation>
    </message>
    <message>
        <source>signal ON (yellow)</source>
        <translation>señal ON (amarillo)</translation>
    </message>
    <message>
        <source>signal OFF (gray)</source>
        <translation>señal OFF (gris)</translation>
    </message>
    <message>
        <source>Receptive field of the neuron:</source>
        <translation>Campo receptivo de la neurona:</translation>
    </message>
    <message>
        <source>ON field (green)</source>
        <translation>campo ON (verde)</translation>
    </message>
    <message>
        <source>OFF field (red)</source>
        <translation>campo OFF (rojo)</translation>
    </message>
    <message>
        <source>end of field (blue)</source>
        <translation>borde del campo (azul)</translation>
    </message>
    <message>
        <source>signal ON (orange)</source>
        <translation>señal ON (naranja)</translation>
    </message>
    <message>
        <source>signal OFF (blue)</source>
        <translation>señal OFF (azul)</translation>
    </message>
    <message>
        <source>ON field (blue)</source>
        <translation>campo ON (azul)</translation>
    </message>
    <message>
        <source>OFF field (orange)</source>
        <translation>campo OFF (naranja)</translation>
    </message>
    <message>
        <source>end of field (white)</source>
        <translation>borde del campo (blanco)</translation>
    </message>
</context>
<context>
    <name>LessonDialog</name>
    <message>
        <source>Inverted stimulus</source>
        <translation>Estímulo invertido</translation>
    </message>
    <message>
        <source>Disc or grating</source>
        <translation>Disco o rejilla</translation>
    </message>
    <message>
        <source>Save as lesson</source>
        <translation>Guardar como lección</translation>
    </message>
    <message>
        <source>Shown in the caption and above the instructions</source>
        <translation>Se muestra en la barra de título y sobre las instrucciones</translation>
    </message>
    <message>
        <source>What the students do, one step a line</source>
        <translation>Lo que hacen los estudiantes, un paso por línea</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>&amp;Título:</translation>
    </message>
    <message>
        <source>&amp;Instructions:</source>
        <translation>&amp;Instrucciones:</translation>
    </message>
    <message>
        <source>Every language</source>
        <translation>Todos los idiomas</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>Guardar...</translation>
    </message>
    <message>
        <source>The lesson hides the field from view, not from a determined student: the file is plain text.</source>
        <translation>La lección oculta el campo a la vista, no a un estudiante decidido: el archivo es texto plano.</translation>
    </message>
    <message>
        <source>What the student may see and change</source>
        <translation>Lo que el estudiante puede ver y cambiar</translation>
    </message>
    <message>
        <source>&amp;Hide the receptive field</source>
        <translation>&amp;Ocultar el campo receptivo</translation>
    </message>
    <message>
        <source>The field picture shows an empty field of the right size, and the field&apos;s five parameters show no value and cannot be changed.</source>
        <translation>La imagen del campo muestra un campo vacío del tamaño correcto, y los cinco parámetros del campo no muestran valor y no se pueden cambiar.</translation>
    </message>
    <message>
        <source>Allow the student to &amp;reveal the field</source>
        <translation>Permitir al estudiante &amp;revelar el campo</translation>
    </message>
    <message>
        <source>&quot;Reveal field&quot; then shows the true field under the student&apos;s marks, with a score.</source>
        <translation>«Revelar campo» muestra entonces el campo real bajo las marcas del estudiante, con una puntuación.</translation>
    </message>
    <message>
        <source>&amp;Lock these parameters:</source>
        <translation>&amp;Bloquear estos parámetros:</translation>
    </message>
    <message>
        <source>A &amp;different neuron for each student</source>
        <translation>Una neurona &amp;distinta para cada estudiante</translation>
    </message>
    <message>
        <source>Each student types a seed, a whole number; the checked parameters are drawn from it within their ranges. The same seed gives the same neuron, so you can recreate any student&apos;s.</source>
        <translation>Cada estudiante escribe una semilla, un número entero; los parámetros marcados se extraen de ella dentro de sus rangos. La misma semilla da la misma neurona, así que puede recrear la de cualquier estudiante.</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parámetro</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Desde</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Hasta</translation>
    </message>
    <message>
        <source>%1, in %2</source>
        <translation>%1, en %2</translation>
    </message>
    <message>
        <source>Check at least one parameter to draw, or uncheck &quot;A different neuron for each student&quot;.</source>
        <translation>Marque al menos un parámetro para extraer, o desmarque «Una neurona distinta para cada estudiante».</translation>
    </message>
    <message>
        <source>more than 10^15</source>
        <translation>más de 10^15</translation>
    </message>
    <message>
        <source>These ranges allow 1 neuron on the sliders&apos; steps: every student gets the same.</source>
        <translation>Estos rangos permiten 1 neurona en los pasos de los controles deslizantes: todos los estudiantes reciben la misma.</translation>
    </message>
    <message>
        <source>These ranges allow %1 distinct neurons on the sliders&apos; steps.</source>
        <translation>Estos rangos permiten %1 neuronas distintas en los pasos de los controles deslizantes.</translation>
    </message>
    <message>
        <source>Too few for a class of %1: the chance that no two students share a neuron is only %2 %. Widen the ranges or draw more parameters.</source>
        <translation>Demasiado pocas para una clase de %1: la probabilidad de que dos estudiantes no compartan neurona es solo del %2 %. Amplíe los rangos o extraiga más parámetros.</translation>
    </message>
    <message>
        <source>Offer the automatic &amp;map before the reveal</source>
        <translation>Ofrecer el &amp;mapa automático antes de revelar</translation>
    </message>
    <message>
        <source>&quot;Profile, map and frequency&quot; then offers the 2-D map, which shows the field, while it is hidden.</source>
        <translation>«Perfil, mapa y frecuencia» ofrece entonces el mapa 2D, que muestra el campo, mientras está oculto.</translation>
    </message>
</context>
<context>
    <name>LessonMode</name>
    <message>
        <source>Revealed: %1 of %2 marks right; the ON centre&apos;s radius is %3 pixels, your ON marks suggest %4.</source>
        <translation>Revelado: %1 de %2 marcas correctas; el radio del centro ON es de %3 píxeles, sus marcas ON sugieren %4.</translation>
    </message>
    <message>
        <source>Seed %1</source>
        <translation>Semilla %1</translation>
    </message>
    <message>
        <source>%1, seed %2</source>
        <translation>%1, semilla %2</translation>
    </message>
    <message>
        <source>The marks of your map have not been saved. Save them before the lesson closes?</source>
        <translation>Las marcas de su mapa no se han guardado. ¿Guardarlas antes de cerrar la lección?</translation>
    </message>
    <message>
        <source>Marks: %1 (&quot;+&quot; ON, &quot;-&quot; OFF).</source>
        <translation>Marcas: %1 («+» ON, «-» OFF).</translation>
    </message>
    <message>
        <source>Not revealed yet: the marks are shown over the empty field.</source>
        <translation>Aún no revelado: las marcas se muestran sobre el campo vacío.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a seed: type %2.</source>
        <translation>«%1» no es una semilla: escriba %2.</translation>
    </message>
</context>
<context>
    <name>Palette</name>
    <message>
        <source>green</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rojo</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>azul</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>amarillo</translation>
    </message>
    <message>
        <source>gray</source>
        <translation>gris</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>naranja</translation>
    </message>
    <message>
        <source>white</source>
        <translation>blanco</translation>
    </message>
    <message>
        <source>dark gray</source>
        <translation>gris oscuro</translation>
    </message>
</context>
<context>
    <name>ParameterRanges</name>
    <message>
        <source>{from} to {to}</source>
        <translation>de {from} a {to}</translation>
    </message>
    <message>
        <source>{from} up to the point where the stimulus is switched off</source>
        <translation>de {from} hasta el punto en que se apaga el estímulo</translation>
    </message>
    <message>
        <source>Radius of receptive field</source>
        <translation>Radio del campo receptivo</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>píxeles</translation>
    </message>
    <message>
        <source>The radius of the receptive field in {unit}, {range}.</source>
        <translation>El radio del campo receptivo en {unit}, {range}.</translation>
    </message>
    <message>
        <source>It is a result: the program finds it from the distance to the soma and parameters #1 and #2, so it cannot be typed.</source>
        <translation>Es un resultado: el programa lo obtiene de la distancia al soma y de los parámetros n.º 1 y n.º 2, por lo que no se puede escribir.</translation>
    </message>
    <message>
        <source>Dendritic attenuation (exponential decay constant)</source>
        <translation>Atenuación dendrítica (constante de decaimiento exponencial)</translation>
    </message>
    <message>
        <source>per pixel of path</source>
        <translation>por píxel de trayecto</translation>
    </message>
    <message>
        <source>Dendritic attenuation: how fast a signal fades on its way to the soma, {unit}, {range}.</source>
        <translation>Atenuación dendrítica: con qué rapidez se debilita una señal en su camino hacia el soma, {unit}, {range}.</translation>
    </message>
    <message>
        <source>Larger values make the outer parts of the field weaker.</source>
        <translation>Valores mayores debilitan las partes exteriores del campo.</translation>
    </message>
    <message>
        <source>Distance to soma</source>
        <translation>Distancia al soma</translation>
    </message>
    <message>
        <source>How far beneath the centre of the field the soma lies, in {unit}, {range}.</source>
        <translation>A qué distancia por debajo del centro del campo está el soma, en {unit}, {range}.</translation>
    </message>
    <message>
        <source>Signals travel from every point of the field to the soma.</source>
        <translation>Las señales viajan desde cada punto del campo hasta el soma.</translation>
    </message>
    <message>
        <source>Parameter #1</source>
        <translation>Parámetro n.º 1</translation>
    </message>
    <message>
        <source>pixels per time unit</source>
        <translation>píxeles por unidad de tiempo</translation>
    </message>
    <message>
        <source>{caption}: the speed of a signal on its way to the soma, in {unit}, {range}.</source>
        <translation>{caption}: la velocidad de una señal en su camino hacia el soma, en {unit}, {range}.</translation>
    </message>
    <message>
        <source>Parameter #2</source>
        <translation>Parámetro n.º 2</translation>
    </message>
    <message>
        <source>time units</source>
        <translation>unidades de tiempo</translation>
    </message>
    <message>
        <source>{caption}: the period of the signal, in {unit}, {range}.</source>
        <translation>{caption}: el período de la señal, en {unit}, {range}.</translation>
    </message>
    <message>
        <source>Size of stimulus</source>
        <translation>Tamaño del estímulo</translation>
    </message>
    <message>
        <source>The radius of the stimulus disc in {unit}, {range}; for a grating, half the width of one bar.</source>
        <translation>El radio del disco estímulo en {unit}, {range}; para una rejilla, la mitad del ancho de una barra.</translation>
    </message>
    <message>
        <source>Stimulus X offset</source>
        <translation>Desplazamiento X del estímulo</translation>
    </message>
    <message>
        <source>How far the stimulus centre lies right (+) or left (-) of the field centre, in {unit}, {range}.</source>
        <translation>A qué distancia está el centro del estímulo a la derecha (+) o a la izquierda (-) del centro del campo, en {unit}, {range}.</translation>
    </message>
    <message>
        <source>Stimulus Y offset</source>
        <translation>Desplazamiento Y del estímulo</translation>
    </message>
    <message>
        <source>How far the stimulus centre lies above (+) or below (-) the field centre, in {unit}, {range}.</source>
        <translation>A qué distancia está el centro del estímulo por encima (+) o por debajo (-) del centro del campo, en {unit}, {range}.</translation>
    </message>
    <message>
        <source>Rotation of stimulus (degrees)</source>
        <translation>Rotación del estímulo (grados)</translation>
    </message>
    <message>
        <source>degrees</source>
        <translation>grados</translation>
    </message>
    <message>
        <source>The angle of the grating&apos;s bars, in {unit}, {range}.</source>
        <translation>El ángulo de las barras de la rejilla, en {unit}, {range}.</translation>
    </message>
    <message>
        <source>Spontaneous activity</source>
        <translation>Actividad espontánea</translation>
    </message>
    <message>
        <source>spikes per time unit</source>
        <translation>potenciales de acción por unidad de tiempo</translation>
    </message>
    <message>
        <source>The {unit} the neuron fires without any stimulus, {range}.</source>
        <translation>Los {unit} que la neurona dispara sin ningún estímulo, {range}.</translation>
    </message>
    <message>
        <source>It is added to every point of the PSTH.</source>
        <translation>Se suma a cada punto del PSTH.</translation>
    </message>
    <message>
        <source>Time scale</source>
        <translation>Escala de tiempo</translation>
    </message>
    <message>
        <source>The time between two points of the PSTH, in {unit}, {range}.</source>
        <translation>El tiempo entre dos puntos del PSTH, en {unit}, {range}.</translation>
    </message>
    <message>
        <source>Smaller values show the response in more detail but a shorter stretch of time.</source>
        <translation>Valores menores muestran la respuesta con más detalle pero durante menos tiempo.</translation>
    </message>
    <message>
        <source>begin from (PSTH output starting point)</source>
        <translation>inicio en (primer punto del PSTH)</translation>
    </message>
    <message>
        <source>PSTH points</source>
        <translation>puntos del PSTH</translation>
    </message>
    <message>
        <source>The first PSTH point of the range the experiment averages, {range}.</source>
        <translation>El primer punto del PSTH del rango que promedia el experimento, {range}.</translation>
    </message>
    <message>
        <source>The range is marked on the PSTH picture.</source>
        <translation>El rango está marcado en la imagen del PSTH.</translation>
    </message>
    <message>
        <source>end at (PSTH output ending point)</source>
        <translation>fin en (último punto del PSTH)</translation>
    </message>
    <message>
        <source>The PSTH point where the averaged range ends, {range}; this point itself is not included.</source>
        <translation>El punto del PSTH donde termina el rango promediado, {range}; este punto no se incluye.</translation>
    </message>
    <message>
        <source>Stimulus type</source>
        <translation>Tipo de estímulo</translation>
    </message>
    <message>
        <source>1 circular or 2 grating</source>
        <translation>1 circular o 2 rejilla</translation>
    </message>
    <message>
        <source>Inverted stimulus</source>
        <translation>Estímulo invertido</translation>
    </message>
    <message>
        <source>1 yes or 0 no</source>
        <translation>1 sí o 0 no</translation>
    </message>
    <message>
        <source>With parameter #2 it sets the size of the centre and of the surround ring of the opposite sign (an ON centre has an OFF ring, an OFF centre an ON ring).</source>
        <translation>Con el parámetro n.º 2 fija el tamaño del centro y del anillo periférico de signo opuesto (un centro ON tiene un anillo OFF, un centro OFF un anillo ON).</translation>
    </message>
    <message>
        <source>Speed times period is the wavelength that shapes the centre and its surround ring of the opposite sign.</source>
        <translation>La velocidad por el período es la longitud de onda que da forma al centro y a su anillo periférico de signo opuesto.</translation>
    </message>
    <message>
        <source>At no rotation the bars are vertical; a larger angle turns them anticlockwise, and a right angle makes them horizontal.</source>
        <translation>Sin rotación las barras son verticales; un ángulo mayor las gira en sentido antihorario y un ángulo recto las pone horizontales.</translation>
    </message>
</context>
<context>
    <name>ProbeCharts</name>
    <message>
        <source>spatial frequency (cycles per 100 pixels)</source>
        <translation>frecuencia espacial (ciclos por 100 píxeles)</translation>
    </message>
    <message>
        <source>mean response</source>
        <translation>respuesta media</translation>
    </message>
    <message>
        <source>spontaneous activity</source>
        <translation>actividad espontánea</translation>
    </message>
    <message>
        <source>crossings</source>
        <translation>cruces</translation>
    </message>
    <message>
        <source>x, y: pixels right and up from the centre</source>
        <translation>x, y: píxeles a la derecha y hacia arriba desde el centro</translation>
    </message>
    <message>
        <source>mean spike frequency (spikes per time unit)</source>
        <translation>frecuencia media de disparo (potenciales de acción por unidad de tiempo)</translation>
    </message>
    <message>
        <source>Marked map</source>
        <translation>Mapa marcado</translation>
    </message>
    <message>
        <source>Automatic map</source>
        <translation>Mapa automático</translation>
    </message>
</context>
<context>
    <name>ProbeExperimentsWindow</name>
    <message>
        <source>Profile, map and frequency</source>
        <translation>Perfil, mapa y frecuencia</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Perfil</translation>
    </message>
    <message>
        <source>2-D map</source>
        <translation>Mapa 2D</translation>
    </message>
    <message>
        <source>Spatial frequency</source>
        <translation>Frecuencia espacial</translation>
    </message>
    <message>
        <source>Experiment</source>
        <translation>Experimento</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Ejecutar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Experiment progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Disc radius</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Paso</translation>
    </message>
    <message>
        <source>Angle (°)</source>
        <translation>Ángulo (°)</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Desde</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Hasta</translation>
    </message>
    <message>
        <source>auto</source>
        <translation>auto</translation>
    </message>
    <message>
        <source>Widths</source>
        <translation>Anchos</translation>
    </message>
    <message>
        <source>Number of bar widths</source>
        <translation>Número de anchos de barra</translation>
    </message>
    <message>
        <source>Picture of the experiment</source>
        <translation>Imagen del experimento</translation>
    </message>
    <message>
        <source>Save CSV...</source>
        <translation>Guardar CSV...</translation>
    </message>
    <message>
        <source>Save matrix CSV...</source>
        <translation>Guardar matriz...</translation>
    </message>
    <message>
        <source>Copy data</source>
        <translation>Copiar datos</translation>
    </message>
    <message>
        <source>This lesson does not offer the automatic map before its field is revealed.</source>
        <translation>Esta lección no ofrece el mapa automático antes de revelar su campo.</translation>
    </message>
    <message>
        <source>spikes per time unit</source>
        <translation>PA por unidad de tiempo</translation>
    </message>
    <message>
        <source>undefined</source>
        <translation>indefinido</translation>
    </message>
    <message>
        <source>2-D response map</source>
        <translation>Mapa 2D de respuestas</translation>
    </message>
    <message>
        <source>Excitatory area: %1 square pixels; suppressive area: %2 square pixels</source>
        <translation>Área excitadora: %1 píxeles cuadrados; área supresora: %2 píxeles cuadrados</translation>
    </message>
    <message>
        <source>position along the line (pixels)</source>
        <translation>posición a lo largo de la línea (píxeles)</translation>
    </message>
    <message>
        <source>Centre width: %1 pixels; surround extent: %2 pixels</source>
        <translation>Ancho del centro: %1 píxeles; extensión de la periferia: %2 píxeles</translation>
    </message>
    <message>
        <source>Peak %1 at %2; trough %3 at %4</source>
        <translation>Pico %1 en %2; valle %3 en %4</translation>
    </message>
    <message>
        <source>Crossings of the spontaneous activity: %1</source>
        <translation>Cruces de la actividad espontánea: %1</translation>
    </message>
    <message>
        <source>bar width (pixels)</source>
        <translation>ancho de barra (píxeles)</translation>
    </message>
    <message>
        <source>Spatial-frequency tuning</source>
        <translation>Sintonía de frecuencia espacial</translation>
    </message>
    <message>
        <source>Preferred spatial frequency: %1 cycles per 100 pixels (bar width %2); peak %3</source>
        <translation>Frecuencia espacial preferida: %1 ciclos por 100 píxeles (ancho de barra %2); pico %3</translation>
    </message>
    <message>
        <source>Bandwidth at half height: %1 octaves; low-frequency attenuation: %2</source>
        <translation>Ancho de banda a media altura: %1 octavas; atenuación de bajas frecuencias: %2</translation>
    </message>
    <message>
        <source>Spontaneous activity: %1 %2; %3 of %4 steps computed</source>
        <translation>Actividad espontánea: %1 %2; %3 de %4 pasos calculados</translation>
    </message>
    <message>
        <source>Save picture...</source>
        <translation>Guardar imagen...</translation>
    </message>
    <message>
        <source>Keep curve</source>
        <translation>Guardar curva</translation>
    </message>
    <message>
        <source>Clear kept</source>
        <translation>Borrar todo</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation>Copiar imagen</translation>
    </message>
    <message>
        <source>run %1: widths %2 to %3</source>
        <translation>ejecución %1: anchos de %2 a %3</translation>
    </message>
    <message>
        <source>run %1: radius %2, step %3, %4°</source>
        <translation>ejecución %1: radio %2, paso %3, %4°</translation>
    </message>
    <message>
        <source>Beside the marked map</source>
        <translation>Junto al mapa marcado</translation>
    </message>
    <message>
        <source>In a lesson, the automatic map beside the student&apos;s marks, at the same scale and orientation.</source>
        <translation>En una lección, el mapa automático junto a las marcas del estudiante, a la misma escala y con la misma orientación.</translation>
    </message>
    <message>
        <source>Save figure...</source>
        <translation>Guardar figura...</translation>
    </message>
    <message>
        <source>the mean over PSTH points %1 to %2</source>
        <translation>la media sobre los puntos %1 a %2 del PSTH</translation>
    </message>
    <message>
        <source>A disc of radius %1 at positions %2 to %3 in steps of %4 along the line at %5°; %6</source>
        <translation>Un disco de radio %1 en las posiciones %2 a %3 en pasos de %4 a lo largo de la línea a %5°; %6</translation>
    </message>
    <message>
        <source>A disc of radius %1 on a grid of step %2 over the field&apos;s square; %3</source>
        <translation>Un disco de radio %1 en una cuadrícula de paso %2 sobre el cuadrado del campo; %3</translation>
    </message>
    <message>
        <source>A centred grating of %1 bar widths from %2 to %3 in logarithmic steps; %4</source>
        <translation>Una rejilla centrada de %1 anchos de barra de %2 a %3 en pasos logarítmicos; %4</translation>
    </message>
</context>
<context>
    <name>PsthTab</name>
    <message>
        <source>Peri-stimulus-time-histogram (PSTH)</source>
        <translation>Histograma (PSTH)</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Spike frequency</source>
        <translation>Frecuencia de disparo</translation>
    </message>
    <message>
        <source>PSTH table</source>
        <translation>Tabla del PSTH</translation>
    </message>
    <message>
        <source>The PSTH point by point: time and spike frequency.</source>
        <translation>El PSTH punto a punto: tiempo y frecuencia de disparo.</translation>
    </message>
    <message>
        <source>Fixed scale</source>
        <translation>Escala fija</translation>
    </message>
    <message>
        <source>&lt;p&gt;Keeps the chart&apos;s value axis while you probe, so that the responses at different stimulus positions compare by eye. The axis grows only to show a response that would not fit.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Mantiene el eje de valores del gráfico mientras explora, para comparar a simple vista las respuestas en distintas posiciones del estímulo. El eje solo crece para mostrar una respuesta que no cabría.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>QtDialogs</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Continue to go on working, or end the program.</source>
        <translation>Continuar para seguir trabajando, o terminar el programa.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>End program</source>
        <translation>Terminar el programa</translation>
    </message>
    <message>
        <source>Confirm replace</source>
        <translation>Confirmar reemplazo</translation>
    </message>
</context>
<context>
    <name>ReceptiveFieldTab</name>
    <message>
        <source>Receptive field</source>
        <translation>Campo receptivo</translation>
    </message>
</context>
<context>
    <name>Seeds</name>
    <message>
        <source>a whole number from 0 to 4294967295</source>
        <translation>un número entero de 0 a 4294967295</translation>
    </message>
</context>
<context>
    <name>SoundOutput</name>
    <message>
        <source>No sound: the desktop offers no sound output (no sound server or device).</source>
        <translation>Sin sonido: el escritorio no ofrece salida de sonido (ni servidor ni dispositivo de sonido).</translation>
    </message>
    <message>
        <source>No sound: the sound output takes no 16-bit mono at 48 kHz.</source>
        <translation>Sin sonido: la salida de sonido no admite mono de 16 bits a 48 kHz.</translation>
    </message>
    <message>
        <source>No sound: the sound server refused to play (error %1).</source>
        <translation>Sin sonido: el servidor de sonido se negó a reproducir (error %1).</translation>
    </message>
</context>
<context>
    <name>SpikesPicture</name>
    <message>
        <source>Raster: %1 trials, seed %2, refractory period %3</source>
        <translation>Ráster: %1 ensayos, semilla %2, período refractario %3</translation>
    </message>
    <message>
        <source>trial</source>
        <translation>ensayo</translation>
    </message>
    <message>
        <source>time from the signal&apos;s onset [time units]</source>
        <translation>tiempo desde el inicio de la señal [unidades de tiempo]</translation>
    </message>
    <message>
        <source>spikes per time unit</source>
        <translation>PA por unidad de tiempo</translation>
    </message>
    <message>
        <source>counted, bins of %1</source>
        <translation>contado, intervalos de %1</translation>
    </message>
    <message>
        <source>rate, floored at 0</source>
        <translation>tasa, acotada en 0</translation>
    </message>
</context>
<context>
    <name>StimulusTab</name>
    <message>
        <source>Stimulus</source>
        <translation>Estímulo</translation>
    </message>
    <message>
        <source>Stimulus type</source>
        <translation>Tipo de estímulo</translation>
    </message>
    <message>
        <source>Circular stimulus</source>
        <translation>Estímulo circular</translation>
    </message>
    <message>
        <source>Grating stimulus</source>
        <translation>Estímulo de rejilla</translation>
    </message>
    <message>
        <source>Inverted stimulus</source>
        <translation>Estímulo invertido</translation>
    </message>
</context>
<context>
    <name>Tabs</name>
    <message>
        <source>Run experiment</source>
        <translation>Ejecutar experimento</translation>
    </message>
    <message>
        <source>Stop experiment</source>
        <translation>Detener experimento</translation>
    </message>
    <message>
        <source>Reset circular experiment settings</source>
        <translation>Restablecer ajustes del experimento circular</translation>
    </message>
    <message>
        <source>Keep curve</source>
        <translation>Guardar curva</translation>
    </message>
    <message>
        <source>Clear kept</source>
        <translation>Borrar todo</translation>
    </message>
    <message>
        <source>Calculate peri-stimulus-time-histogram (PSTH)</source>
        <translation>Calcular el histograma peri-estímulo (PSTH)</translation>
    </message>
    <message>
        <source>Reset PSTH settings</source>
        <translation>Restablecer ajustes del PSTH</translation>
    </message>
    <message>
        <source>Keep PSTH</source>
        <translation>Guardar PSTH</translation>
    </message>
    <message>
        <source>Create neuron</source>
        <translation>Crear neurona</translation>
    </message>
    <message>
        <source>Reset neuron  settings</source>
        <translation>Restablecer ajustes de la neurona</translation>
    </message>
    <message>
        <source>Create stimulus</source>
        <translation>Crear estímulo</translation>
    </message>
    <message>
        <source>Reset stimulus  settings</source>
        <translation>Restablecer ajustes del estímulo</translation>
    </message>
</context>
<context>
    <name>Tooltips</name>
    <message>
        <source>Type a value and press Enter; the next experiment uses it.</source>
        <translation>Escriba un valor y pulse Intro; el próximo experimento lo usa.</translation>
    </message>
    <message>
        <source>Type a value and press Enter to rebuild the receptive field.</source>
        <translation>Escriba un valor y pulse Intro para reconstruir el campo receptivo.</translation>
    </message>
    <message>
        <source>Type a value and press Enter to rebuild the stimulus.</source>
        <translation>Escriba un valor y pulse Intro para reconstruir el estímulo.</translation>
    </message>
    <message>
        <source>Type a value and press Enter to recompute the PSTH.</source>
        <translation>Escriba un valor y pulse Intro para recalcular el PSTH.</translation>
    </message>
    <message>
        <source>Type a value and press Enter.</source>
        <translation>Escriba un valor y pulse Intro.</translation>
    </message>
    <message>
        <source>The edit takes no minus sign: set a negative value with the slider or by dragging the stimulus in the picture.</source>
        <translation>El campo no admite el signo menos: fije un valor negativo con el control deslizante o arrastrando el estímulo en la imagen.</translation>
    </message>
    <message>
        <source>The edit takes no minus sign: set a negative value with the slider.</source>
        <translation>El campo no admite el signo menos: fije un valor negativo con el control deslizante.</translation>
    </message>
    <message>
        <source>Drag the slider; the next experiment uses the new value.</source>
        <translation>Arrastre el control deslizante; el próximo experimento usa el nuevo valor.</translation>
    </message>
    <message>
        <source>Drag the slider; the receptive field is rebuilt when you let go.</source>
        <translation>Arrastre el control deslizante; el campo receptivo se reconstruye al soltarlo.</translation>
    </message>
    <message>
        <source>Drag the slider to preview; the stimulus is rebuilt when you let go.</source>
        <translation>Arrastre el control deslizante para una vista previa; el estímulo se reconstruye al soltarlo.</translation>
    </message>
    <message>
        <source>Drag the slider; the stimulus is rebuilt when you let go.</source>
        <translation>Arrastre el control deslizante; el estímulo se reconstruye al soltarlo.</translation>
    </message>
    <message>
        <source>Drag the slider; the PSTH is recomputed when you let go.</source>
        <translation>Arrastre el control deslizante; el PSTH se recalcula al soltarlo.</translation>
    </message>
    <message>
        <source>Drag the slider.</source>
        <translation>Arrastre el control deslizante.</translation>
    </message>
    <message>
        <source>File: load and save parameters, save pictures and data. Edit: copy them to the clipboard. Help: about the program.</source>
        <translation>Archivo: cargar y guardar parámetros, guardar imágenes y datos. Editar: copiarlos al portapapeles. Ayuda: acerca del programa.</translation>
    </message>
    <message>
        <source>Each tab shows its own picture on the left. Ctrl+Tab moves to the next tab.</source>
        <translation>Cada pestaña muestra su propia imagen a la izquierda. Ctrl+Tab pasa a la pestaña siguiente.</translation>
    </message>
    <message>
        <source>The neuron&apos;s receptive field: how the field is built from the dendrites.</source>
        <translation>El campo receptivo de la neurona: cómo se forma el campo a partir de las dendritas.</translation>
    </message>
    <message>
        <source>The light stimulus shown to the neuron: a disc or a grating.</source>
        <translation>El estímulo luminoso que se presenta a la neurona: un disco o una rejilla.</translation>
    </message>
    <message>
        <source>The peri-stimulus time histogram: the neuron&apos;s spikes per time unit while the stimulus is on and after it is switched off.</source>
        <translation>El histograma peri-estímulo: los potenciales de acción de la neurona por unidad de tiempo mientras el estímulo está encendido y después de apagarlo.</translation>
    </message>
    <message>
        <source>About the program and where it keeps its settings.</source>
        <translation>Acerca del programa y de dónde guarda su configuración.</translation>
    </message>
    <message>
        <source>The kind of stimulus: a bright disc or a grating of bright bars.</source>
        <translation>El tipo de estímulo: un disco claro o una rejilla de barras claras.</translation>
    </message>
    <message>
        <source>A bright disc of the given size at the given offset from the field centre.</source>
        <translation>Un disco claro del tamaño indicado con el desplazamiento indicado respecto al centro del campo.</translation>
    </message>
    <message>
        <source>Parallel bright bars, each twice the stimulus size wide, turned by the rotation angle.</source>
        <translation>Barras claras paralelas, cada una de dos veces el tamaño del estímulo de ancho, giradas según el ángulo de rotación.</translation>
    </message>
    <message>
        <source>Swap light and dark: everything but the disc or the bars is lit.</source>
        <translation>Intercambiar claro y oscuro: todo está iluminado salvo el disco o las barras.</translation>
    </message>
    <message>
        <source>Put the receptive field&apos;s parameters back to their start values and rebuild it.</source>
        <translation>Devolver los parámetros del campo receptivo a sus valores iniciales y reconstruirlo.</translation>
    </message>
    <message>
        <source>Put the stimulus parameters back to their start values and rebuild it.</source>
        <translation>Devolver los parámetros del estímulo a sus valores iniciales y reconstruirlo.</translation>
    </message>
    <message>
        <source>Put the spontaneous activity and the time scale back to their start values.</source>
        <translation>Devolver la actividad espontánea y la escala de tiempo a sus valores iniciales.</translation>
    </message>
    <message>
        <source>Put the averaged range of PSTH points back to its start values.</source>
        <translation>Devolver el rango promediado de puntos del PSTH a sus valores iniciales.</translation>
    </message>
    <message>
        <source>Start the experiment: a centred disc from radius 0 (a grating from 1) up to one pixel less than the field radius, one PSTH per radius.</source>
        <translation>Iniciar el experimento: un disco centrado desde el radio 0 (una rejilla desde 1) hasta un píxel menos que el radio del campo, un PSTH por radio.</translation>
    </message>
    <message>
        <source>Stop the experiment after the radius being computed; the radii computed so far are kept.</source>
        <translation>Detener el experimento tras el radio en cálculo; los radios calculados hasta ahora se conservan.</translation>
    </message>
    <message>
        <source>How far the running experiment has come.</source>
        <translation>Cuánto ha avanzado el experimento en curso.</translation>
    </message>
    <message>
        <source>How far the running experiment has come, as a share of the field radius.</source>
        <translation>Cuánto ha avanzado el experimento en curso, como fracción del radio del campo.</translation>
    </message>
    <message>
        <source>The experiment averages the PSTH over the points from the first up to, but not including, the last.</source>
        <translation>El experimento promedia el PSTH sobre los puntos desde el primero hasta el último, sin incluirlo.</translation>
    </message>
    <message>
        <source>One row per PSTH point: the point number and the spikes per time unit at that point.</source>
        <translation>Una fila por punto del PSTH: el número del punto y los potenciales de acción por unidad de tiempo en ese punto.</translation>
    </message>
    <message>
        <source>One row per stimulus radius in pixels: the mean spikes per time unit over the chosen range of PSTH points.</source>
        <translation>Una fila por radio del estímulo en píxeles: los potenciales de acción medios por unidad de tiempo sobre el rango elegido de puntos del PSTH.</translation>
    </message>
    <message>
        <source>Keep this curve to compare with the next runs (Ctrl+K): it is drawn in colour under the current one and listed in a column of its own. Up to eight; a ninth replaces the oldest.</source>
        <translation>Guardar esta curva para compararla con las próximas ejecuciones (Ctrl+K): se dibuja en color bajo la actual y aparece en una columna propia. Hasta ocho; una novena sustituye a la más antigua.</translation>
    </message>
    <message>
        <source>Remove every kept curve.</source>
        <translation>Quitar todas las curvas guardadas.</translation>
    </message>
    <message>
        <source>Keep this PSTH to compare with the next runs (Ctrl+K): it is drawn in colour over the bars and listed in a column of its own. Up to eight; a ninth replaces the oldest.</source>
        <translation>Guardar este PSTH para compararlo con las próximas ejecuciones (Ctrl+K): se dibuja en color sobre las barras y aparece en una columna propia. Hasta ocho; un noveno sustituye al más antiguo.</translation>
    </message>
    <message>
        <source>Remove every kept PSTH.</source>
        <translation>Quitar todos los PSTH guardados.</translation>
    </message>
    <message>
        <source>Which kept PSTH a ninth one replaced.</source>
        <translation>Qué PSTH guardado sustituyó un noveno.</translation>
    </message>
    <message>
        <source>What the colours in the pictures mean.</source>
        <translation>Qué significan los colores de las imágenes.</translation>
    </message>
    <message>
        <source>The stimulus is drawn as a brightened area over the receptive field.</source>
        <translation>El estímulo se dibuja como una zona aclarada sobre el campo receptivo.</translation>
    </message>
    <message>
        <source>In the PSTH picture, the bar colour shows whether the stimulus is on. Silver lines mark the switch-off and the end of the run.</source>
        <translation>En la imagen del PSTH, el color de las barras indica si el estímulo está encendido. Líneas plateadas marcan el apagado y el final del registro.</translation>
    </message>
    <message>
        <source>In the receptive-field picture, the colour shows how light at a point acts on the neuron.</source>
        <translation>En la imagen del campo receptivo, el color indica cómo actúa la luz en un punto sobre la neurona.</translation>
    </message>
    <message>
        <source>%1 bars: points while the stimulus is on.</source>
        <translation>Barras en %1: puntos mientras el estímulo está encendido.</translation>
    </message>
    <message>
        <source>%1 bars: points after the stimulus is switched off.</source>
        <translation>Barras en %1: puntos después de apagar el estímulo.</translation>
    </message>
    <message>
        <source>%1: light here raises the neuron&apos;s firing (ON field).</source>
        <translation>%1: aquí la luz aumenta el disparo de la neurona (campo ON).</translation>
    </message>
    <message>
        <source>%1: light here lowers the neuron&apos;s firing (OFF field).</source>
        <translation>%1: aquí la luz reduce el disparo de la neurona (campo OFF).</translation>
    </message>
    <message>
        <source>%1: the rim where the receptive field ends.</source>
        <translation>%1: el borde donde termina el campo receptivo.</translation>
    </message>
    <message>
        <source>The stimulus, brightened over the receptive field. Drag inside the disc to move it; drag near its edge to change its size.</source>
        <translation>El estímulo, aclarado sobre el campo receptivo. Arrastre dentro del disco para moverlo; cerca de su borde para cambiar su tamaño.</translation>
    </message>
    <message>
        <source>The PSTH: spikes per time unit against time. %1 bars while the stimulus is on, %2 after; silver lines mark the switch-off and the end of the run.</source>
        <translation>El PSTH: potenciales de acción por unidad de tiempo frente al tiempo. Barras en %1 mientras el estímulo está encendido, en %2 después; líneas plateadas marcan el apagado y el final del registro.</translation>
    </message>
    <message>
        <source>The experiment: the mean spikes per time unit against the radius of the centred stimulus.</source>
        <translation>El experimento: los potenciales de acción medios por unidad de tiempo frente al radio del estímulo centrado.</translation>
    </message>
    <message>
        <source>The receptive field: %1 ON field, %2 OFF field, %3 rim. Light on %1 raises the firing, light on %2 lowers it.</source>
        <translation>El campo receptivo: campo ON en %1, campo OFF en %2, borde en %3. La luz sobre el %1 aumenta el disparo, sobre el %2 lo reduce.</translation>
    </message>
    <message>
        <source>The experiment: a centred stimulus grows step by step, a disc by its radius or a grating by its half bar width, and the mean response is recorded for every step.</source>
        <translation>El experimento: un estímulo centrado crece paso a paso, un disco por su radio o una rejilla por su medio ancho de barra, y se registra la respuesta media en cada paso.</translation>
    </message>
    <message>
        <source>Summarise the experiment&apos;s curve and every kept one: preferred radius, suppression indices, the sizes the papers report, and two fitted models, drawn over the picture in their own colours and dashes and named in the legend.</source>
        <translation>Resumir la curva del experimento y cada curva guardada: radio preferido, índices de supresión, los tamaños que informan los artículos y dos modelos ajustados, dibujados sobre la imagen con sus propios colores y trazos y nombrados en la leyenda.</translation>
    </message>
    <message>
        <source>The preferred radius is where the curve peaks. Suppression index: (peak - response at the largest radius) / (peak - spontaneous activity); the floored index takes the rates at no less than 0, as a real neuron&apos;s are, and lies in 0 to 1. Diameters are twice the radius. The difference of Gaussians R0 + Kc(1 - exp(-(r/wc)²)) - Ks(1 - exp(-(r/ws)²)) and the ratio R0 + Kc(1 - exp(-(r/wc)²)) / (1 + Ks(1 - exp(-(r/ws)²))) integrate a Gaussian centre and surround over the disc, with Kc, Ks &gt;= 0, ws &gt;= wc and R0 held at the spontaneous activity. A fit on a bound, or with no finite best point, says why and is not drawn. The ± values are standard errors scaled by the misfit: the model neuron has no noise, so they tell how sharply the curve pins a parameter, not how a repeated measurement would scatter. The smaller AIC names the better model.</source>
        <translation>El radio preferido es donde la curva alcanza su pico. Índice de supresión: (pico - respuesta al radio mayor) / (pico - actividad espontánea); el índice acotado toma las tasas como mínimo en 0, como las de una neurona real, y está entre 0 y 1. Los diámetros son el doble del radio. La diferencia de gaussianas R0 + Kc(1 - exp(-(r/wc)²)) - Ks(1 - exp(-(r/ws)²)) y el cociente R0 + Kc(1 - exp(-(r/wc)²)) / (1 + Ks(1 - exp(-(r/ws)²))) integran un centro y una periferia gaussianos sobre el disco, con Kc, Ks &gt;= 0, ws &gt;= wc y R0 fijo en la actividad espontánea. Un ajuste en un límite, o sin un mejor punto finito, indica el motivo y no se dibuja. Los valores ± son errores estándar escalados por el desajuste: la neurona modelo no tiene ruido, así que indican con qué precisión la curva fija un parámetro, no cómo se dispersaría una medida repetida. El AIC menor señala el mejor modelo.</translation>
    </message>
</context>
<context>
    <name>virelon::NumberEdit</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Seleccionar &amp;todo</translation>
    </message>
</context>
<context>
    <name>virelon::ParameterControl</name>
    <message>
        <source>Please enter value from %1 to %2</source>
        <translation>Introduzca un valor de %1 a %2</translation>
    </message>
</context>
<context>
    <name>virelon::SeedDialog</name>
    <message>
        <source>&amp;Seed:</source>
        <translation>&amp;Semilla:</translation>
    </message>
    <message>
        <source>Your &amp;name (optional):</source>
        <translation>Su &amp;nombre (opcional):</translation>
    </message>
</context>
<context>
    <name>virelon::SpikesPage</name>
    <message>
        <source>Trials</source>
        <translation>Ensayos</translation>
    </message>
    <message>
        <source>How many trials are drawn from the rate (1 to 500).</source>
        <translation>Cuántos ensayos se extraen de la tasa (1 a 500).</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>Semilla</translation>
    </message>
    <message>
        <source>The seed the trials are drawn from (0 to 4294967295): the same file, seed and settings give the same spikes in the window, in virelon-batch and on every machine.</source>
        <translation>La semilla de la que se extraen los ensayos (0 a 4294967295): el mismo archivo, semilla y ajustes dan los mismos potenciales de acción en la ventana, en virelon-batch y en cualquier equipo.</translation>
    </message>
    <message>
        <source>New trials</source>
        <translation>Nuevos ensayos</translation>
    </message>
    <message>
        <source>Draws other trials: the next seed.</source>
        <translation>Extrae otros ensayos: la semilla siguiente.</translation>
    </message>
    <message>
        <source>Refractory period [time units]</source>
        <translation>Período refractario [u. de tiempo]</translation>
    </message>
    <message>
        <source>After a spike the neuron cannot fire for this long (0: a Poisson process).</source>
        <translation>Tras un potencial de acción la neurona no puede disparar durante este tiempo (0: un proceso de Poisson).</translation>
    </message>
    <message>
        <source>Bin width [time units]</source>
        <translation>Ancho de intervalo [u. de tiempo]</translation>
    </message>
    <message>
        <source>The width of the counted PSTH&apos;s bins.</source>
        <translation>El ancho de los intervalos del PSTH contado.</translation>
    </message>
    <message>
        <source>Save spike &amp;times...</source>
        <translation>Guardar &amp;tiempos de los potenciales...</translation>
    </message>
    <message>
        <source>Writes the Spikes tab&apos;s trials as CSV: one row per spike with its trial and time.</source>
        <translation>Escribe los ensayos de la pestaña Potenciales de acción como CSV: una fila por potencial con su ensayo y su tiempo.</translation>
    </message>
    <message>
        <source>Save &amp;counted PSTH...</source>
        <translation>Guardar PSTH &amp;contado...</translation>
    </message>
    <message>
        <source>Writes the PSTH counted from the Spikes tab&apos;s trials as CSV, bin by bin.</source>
        <translation>Escribe el PSTH contado a partir de los ensayos de la pestaña Potenciales de acción como CSV, intervalo a intervalo.</translation>
    </message>
    <message>
        <source>Save spi&amp;kes image...</source>
        <translation>Guardar imagen de los &amp;potenciales...</translation>
    </message>
    <message>
        <source>Writes the Spikes tab&apos;s picture, the raster and the counted PSTH, as a PNG, JPEG or BMP file.</source>
        <translation>Escribe la imagen de la pestaña Potenciales de acción, el ráster y el PSTH contado, como archivo PNG, JPEG o BMP.</translation>
    </message>
    <message>
        <source>Save spikes fi&amp;gure...</source>
        <translation>Guardar fi&amp;gura de los potenciales...</translation>
    </message>
    <message>
        <source>Writes the raster and the counted PSTH as a figure for a report: SVG, PDF or PNG.</source>
        <translation>Escribe el ráster y el PSTH contado como figura para un informe: SVG, PDF o PNG.</translation>
    </message>
    <message>
        <source>Copy spikes image to clipboard</source>
        <translation>Copiar la imagen de los potenciales al portapapeles</translation>
    </message>
    <message>
        <source>Puts the Spikes tab&apos;s picture on the clipboard as an image.</source>
        <translation>Pone la imagen de la pestaña Potenciales de acción en el portapapeles.</translation>
    </message>
    <message>
        <source>Copy spike times to clipboard</source>
        <translation>Copiar los tiempos de los potenciales al portapapeles</translation>
    </message>
    <message>
        <source>Puts the Spikes tab&apos;s trials on the clipboard as CSV.</source>
        <translation>Pone los ensayos de la pestaña Potenciales de acción en el portapapeles como CSV.</translation>
    </message>
    <message>
        <source>Spike trains</source>
        <translation>Trenes de potenciales de acción</translation>
    </message>
    <message>
        <source>Shows the Spikes tab: trials drawn from the PSTH, their raster and counted PSTH, and their sound.</source>
        <translation>Muestra la pestaña Potenciales de acción: ensayos extraídos del PSTH, su ráster, su PSTH contado y su sonido.</translation>
    </message>
    <message>
        <source>Spikes</source>
        <translation>Potenciales de acción</translation>
    </message>
    <message>
        <source>%1 spikes in %2 trials, %3 per trial on average, seed %4.</source>
        <translation>%1 potenciales de acción en %2 ensayos, %3 por ensayo de media, semilla %4.</translation>
    </message>
    <message>
        <source>The PSTH falls below zero at some points: the rate is floored at zero there, and the neuron does not fire.</source>
        <translation>El PSTH baja de cero en algunos puntos: allí la tasa se acota en cero y la neurona no dispara.</translation>
    </message>
    <message>
        <source>The rate is the PSTH; where it were below zero, the neuron would not fire.</source>
        <translation>La tasa es el PSTH; donde fuera menor que cero, la neurona no dispararía.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a seed: %2.</source>
        <translation>«%1» no es una semilla: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a refractory period: a number of time units, 0 or more.</source>
        <translation>«%1» no es un período refractario: un número de unidades de tiempo, 0 o más.</translation>
    </message>
    <message>
        <source>There are no trials yet. Show the Spikes tab to draw them.</source>
        <translation>Aún no hay ensayos. Muestre la pestaña Potenciales de acción para extraerlos.</translation>
    </message>
    <message>
        <source>Spike raster and counted PSTH</source>
        <translation>Ráster de potenciales de acción y PSTH contado</translation>
    </message>
    <message>
        <source>%1 trials drawn from the PSTH as the rate (floored at zero), seed %2; %3</source>
        <translation>%1 ensayos extraídos del PSTH como tasa (acotada en cero), semilla %2; %3</translation>
    </message>
    <message>
        <source>Spikes: no trials drawn yet</source>
        <translation>Potenciales de acción: aún no se han extraído ensayos</translation>
    </message>
    <message>
        <source>Spikes: raster of %1 trials, seed %2, %3 spikes; counted PSTH in bins of %4 time units, highest %5 spikes per time unit from %6 to %7</source>
        <translation>Potenciales de acción: ráster de %1 ensayos, semilla %2, %3 potenciales; PSTH contado en intervalos de %4 unidades de tiempo, máximo %5 potenciales por unidad de tiempo de %6 a %7</translation>
    </message>
    <message>
        <source>The value %1=%2 in the section [Spikes] of the settings file cannot be used; %3 is used instead.</source>
        <translation>El valor %1=%2 de la sección [Spikes] del archivo de configuración no se puede usar; se usa %3 en su lugar.</translation>
    </message>
    <message>
        <source>A bin width of %1 time units would give more than %2 bins at this time scale; the counted PSTH takes bins of %3 time units instead.</source>
        <translation>Un ancho de intervalo de %1 unidades de tiempo daría más de %2 intervalos con esta escala de tiempo; el PSTH contado usa en su lugar intervalos de %3 unidades de tiempo.</translation>
    </message>
</context>
<context>
    <name>virelon::SpikesSound</name>
    <message>
        <source>Sound</source>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>A click per spike through the desktop&apos;s sound: &quot;Play trials&quot; plays the raster; on the Stimulus tab the sound follows the stimulus as it moves.</source>
        <translation>Un clic por potencial de acción a través del sonido del escritorio: «Reproducir» reproduce el ráster; en la pestaña Estímulo el sonido sigue al estímulo mientras se mueve.</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>Speed [time units per second]</source>
        <translation>Velocidad [u. de tiempo/s]</translation>
    </message>
    <message>
        <source>How many time units of the trials sound in one second, for &quot;Play trials&quot; and the live sound alike.</source>
        <translation>Cuántas unidades de tiempo de los ensayos suenan en un segundo, tanto para «Reproducir» como para el sonido en directo.</translation>
    </message>
    <message>
        <source>Play trials</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Plays the trials one after the other, a cursor moving over the raster.</source>
        <translation>Reproduce los ensayos uno tras otro, con un cursor que recorre el ráster.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a speed: a number of time units per second above 0 and up to %2.</source>
        <translation>«%1» no es una velocidad: un número de unidades de tiempo por segundo mayor que 0 y hasta %2.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Playing %1 trials at %2 time units per second: %3 s.</source>
        <translation>Reproduciendo %1 ensayos a %2 unidades de tiempo por segundo: %3 s.</translation>
    </message>
</context>
<context>
    <name>virelon::TVirelonMainForm</name>
    <message>
        <source>%1 slider</source>
        <translation>Control deslizante %1</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Pestañas</translation>
    </message>
    <message>
        <source>Error: stimulus does not cover the receptive field of neuron.<byte value="xd"/>
Please create new stimulus which covers the receptive field of neuron.</source>
        <translation>Error: el estímulo no cubre el campo receptivo de la neurona.<byte value="xd"/>
Cree un nuevo estímulo que cubra el campo receptivo de la neurona.</translation>
    </message>
    <message>
        <source>Loading... Virelon</source>
        <translation>Cargando... Virelon</translation>
    </message>
    <message>
        <source>Virelon</source>
        <translation>Virelon</translation>
    </message>
    <message>
        <source>There is no experiment data yet. Run the experiment first.</source>
        <translation>Aún no hay datos del experimento. Ejecute primero el experimento.</translation>
    </message>
    <message>
        <source>Load neuron parameters of “%1”</source>
        <translation>Cargar los parámetros de neurona de «%1»</translation>
    </message>
    <message>
        <source>Parameter #1</source>
        <translation>Parámetro n.º 1</translation>
    </message>
    <message>
        <source>Parameter #2</source>
        <translation>Parámetro n.º 2</translation>
    </message>
    <message>
        <source>The presentation size of %1 % takes effect when Virelon is started again.</source>
        <translation>El tamaño de presentación del %1 % se aplica cuando Virelon se vuelve a iniciar.</translation>
    </message>
    <message>
        <source>There is no picture to draw as a figure. Show one of the picture tabs first.</source>
        <translation>No hay ninguna imagen para dibujar como figura. Muestre primero una de las pestañas de imagen.</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Load neuron parameters</source>
        <translation>Cargar parámetros de neurona</translation>
    </message>
    <message>
        <source>Save neuron parameters</source>
        <translation>Guardar parámetros de neurona</translation>
    </message>
    <message>
        <source>Save neuron receptive field image</source>
        <translation>Guardar imagen del campo receptivo</translation>
    </message>
    <message>
        <source>Save stimulus image</source>
        <translation>Guardar imagen del estímulo</translation>
    </message>
    <message>
        <source>Save PSTH image</source>
        <translation>Guardar imagen del PSTH</translation>
    </message>
    <message>
        <source>Save PSTH data</source>
        <translation>Guardar datos del PSTH</translation>
    </message>
    <message>
        <source>Save experiment data</source>
        <translation>Guardar datos del experimento</translation>
    </message>
    <message>
        <source>Save e&amp;xperiment image</source>
        <translation>Guardar imagen del e&amp;xperimento</translation>
    </message>
    <message>
        <source>Writes the experiment picture, the curve of the last sweep, as a PNG, JPEG or BMP file.</source>
        <translation>Escribe la imagen del experimento, la curva del último barrido, como archivo PNG, JPEG o BMP.</translation>
    </message>
    <message>
        <source>Save &amp;figure...</source>
        <translation>Guardar &amp;figura...</translation>
    </message>
    <message>
        <source>Writes the picture of the tab now shown as a figure for a report, with axis titles, units, a legend and the changed parameters: SVG, PDF or PNG.</source>
        <translation>Escribe la imagen de la pestaña mostrada como figura para un informe, con títulos de ejes, unidades, leyenda y los parámetros cambiados: SVG, PDF o PNG.</translation>
    </message>
    <message>
        <source>Save lab &amp;report...</source>
        <translation>Guardar &amp;informe de prácticas...</translation>
    </message>
    <message>
        <source>Writes one PDF with the date, all parameters, the four pictures, the PSTH and experiment figures, the derived values and the experiment table.</source>
        <translation>Escribe un PDF con la fecha, todos los parámetros, las cuatro imágenes, las figuras del PSTH y del experimento, los valores derivados y la tabla del experimento.</translation>
    </message>
    <message>
        <source>Open &amp;lesson...</source>
        <translation>Abrir &amp;lección...</translation>
    </message>
    <message>
        <source>Opens a lesson file: its neuron, with the parts the teacher hid or locked, and its instructions.</source>
        <translation>Abre un archivo de lección: su neurona, con las partes que el docente ocultó o bloqueó, y sus instrucciones.</translation>
    </message>
    <message>
        <source>Close lesso&amp;n</source>
        <translation>Cerrar lecció&amp;n</translation>
    </message>
    <message>
        <source>Ends the lesson and puts back the parameters the window had before it.</source>
        <translation>Termina la lección y restablece los parámetros que tenía la ventana antes.</translation>
    </message>
    <message>
        <source>Save &amp;map...</source>
        <translation>Guardar &amp;mapa...</translation>
    </message>
    <message>
        <source>Writes the ON and OFF marks of the receptive-field map, and the score after a reveal, as a text file.</source>
        <translation>Escribe las marcas ON y OFF del mapa del campo receptivo, y la puntuación tras revelarlo, como archivo de texto.</translation>
    </message>
    <message>
        <source>Re&amp;veal field</source>
        <translation>Re&amp;velar campo</translation>
    </message>
    <message>
        <source>Shows the lesson&apos;s true receptive field under the marks, each drawn right or wrong, with a score.</source>
        <translation>Muestra el campo receptivo real de la lección bajo las marcas, cada una dibujada como correcta o incorrecta, con una puntuación.</translation>
    </message>
    <message>
        <source>Save &amp;as lesson...</source>
        <translation>Guardar como lecci&amp;ón...</translation>
    </message>
    <message>
        <source>Writes the neuron&apos;s parameters as a lesson file, with the title, instructions, hidden and locked parameters and a neuron of each student&apos;s own, as a small dialog sets them.</source>
        <translation>Escribe los parámetros de la neurona como archivo de lección, con el título, las instrucciones, los parámetros ocultos y bloqueados y una neurona propia para cada estudiante, según los fija un pequeño diálogo.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Copy neuron receptive field image to clipboard</source>
        <translation>Copiar la imagen del campo receptivo al portapapeles</translation>
    </message>
    <message>
        <source>Copy stimulus image to clipboard</source>
        <translation>Copiar la imagen del estímulo al portapapeles</translation>
    </message>
    <message>
        <source>Copy PSTH image to clipboard</source>
        <translation>Copiar la imagen del PSTH al portapapeles</translation>
    </message>
    <message>
        <source>Copy PSTH data to clipboard</source>
        <translation>Copiar los datos del PSTH al portapapeles</translation>
    </message>
    <message>
        <source>Copy experiment data to clipboard</source>
        <translation>Copiar los datos del experimento al portapapeles</translation>
    </message>
    <message>
        <source>Copy experiment &amp;image to clipboard</source>
        <translation>Copiar la &amp;imagen del experimento al portapapeles</translation>
    </message>
    <message>
        <source>Puts the experiment picture on the clipboard as an image.</source>
        <translation>Pone la imagen del experimento en el portapapeles.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>Colour-blind safe colours</source>
        <translation>Colores aptos para daltónicos</translation>
    </message>
    <message>
        <source>Presentation size</source>
        <translation>Tamaño de presentación</translation>
    </message>
    <message>
        <source>This run is not kept: %1.</source>
        <translation>Esta ejecución no se guarda: %1.</translation>
    </message>
    <message>
        <source>Stop the experiment before opening a lesson.</source>
        <translation>Detenga el experimento antes de abrir una lección.</translation>
    </message>
    <message>
        <source>%1 - Virelon lesson</source>
        <translation>%1 - lección de Virelon</translation>
    </message>
    <message>
        <source>Stop the experiment before closing the lesson.</source>
        <translation>Detenga el experimento antes de cerrar la lección.</translation>
    </message>
    <message>
        <source>The open lesson: its title and instructions, and the score once the field has been revealed. &quot;Close lesson&quot; in the File menu ends it.</source>
        <translation>La lección abierta: su título e instrucciones, y la puntuación una vez revelado el campo. «Cerrar lección» en el menú Archivo la termina.</translation>
    </message>
    <message>
        <source>E&amp;xperiment</source>
        <translation>E&amp;xperimento</translation>
    </message>
    <message>
        <source>Run experiment</source>
        <translation>Ejecutar experimento</translation>
    </message>
    <message>
        <source>Stop experiment</source>
        <translation>Detener experimento</translation>
    </message>
    <message>
        <source>Show analysis</source>
        <translation>Mostrar análisis</translation>
    </message>
    <message>
        <source>Profile, map and frequency...</source>
        <translation>Perfil, mapa y frecuencia...</translation>
    </message>
    <message>
        <source>&quot;Fit to screen&quot; shows the window at %1 % on this screen when Virelon is started again.</source>
        <translation>«Ajustar a la pantalla» muestra la ventana al %1 % en esta pantalla cuando Virelon se vuelve a iniciar.</translation>
    </message>
    <message>
        <source>Fit to screen</source>
        <translation>Ajustar a la pantalla</translation>
    </message>
    <message>
        <source>This lesson gives each student a neuron of their own. Type your seed (%1):</source>
        <translation>Esta lección da a cada estudiante su propia neurona. Escriba su semilla (%1):</translation>
    </message>
</context>
</TS>
