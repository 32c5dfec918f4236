<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutTab</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>About Virelon</source>
        <translation>Über Virelon</translation>
    </message>
    <message>
        <source>Virelon v. %1</source>
        <translation>Virelon v. %1</translation>
    </message>
    <message>
        <source>A teaching tool for students, teachers and scientists of neuroscience, biophysics, biomedical engineering and artificial intelligence.</source>
        <translation>Ein Lehrwerkzeug für Studierende, Lehrende und Forschende der Neurowissenschaften, Biophysik, Medizintechnik und künstlichen Intelligenz.</translation>
    </message>
    <message>
        <source>Virelon simulates the following features of real biological neuron:</source>
        <translation>Virelon simuliert die folgenden Eigenschaften eines echten biologischen Neurons:</translation>
    </message>
    <message>
        <source>1) antagonistic Receptive Fields (RF)</source>
        <translation>1) antagonistische rezeptive Felder (RF)</translation>
    </message>
    <message>
        <source>2) Peristimulus Time Histogram (PSTH output signal).</source>
        <translation>2) Peristimulus-Zeithistogramm (PSTH als Ausgangssignal).</translation>
    </message>
    <message>
        <source>Full description is available at the address:</source>
        <translation>Die vollständige Beschreibung steht unter:</translation>
    </message>
    <message>
        <source>Last updated: 2021-06-27</source>
        <translation>Zuletzt aktualisiert: 2021-06-27</translation>
    </message>
    <message>
        <source>A description of the neuron model behind the receptive field and the PSTH is available at the address:</source>
        <translation>Eine Beschreibung des Neuronenmodells hinter dem rezeptiven Feld und dem PSTH steht unter:</translation>
    </message>
    <message>
        <source>INI file location:</source>
        <translation>Ort der INI-Datei:</translation>
    </message>
</context>
<context>
    <name>Accessibility</name>
    <message>
        <source>Receptive field: not built yet</source>
        <translation>Rezeptives Feld: noch nicht erzeugt</translation>
    </message>
    <message>
        <source>Receptive field: no response, field radius %1</source>
        <translation>Rezeptives Feld: keine Antwort, Feldradius %1</translation>
    </message>
    <message>
        <source>Receptive field: %1 field to radius %2</source>
        <translation>Rezeptives Feld: %1-Feld bis Radius %2</translation>
    </message>
    <message>
        <source>Receptive field: %1 centre to radius %2, %3 surround to radius %4</source>
        <translation>Rezeptives Feld: %1-Zentrum bis Radius %2, %3-Umfeld bis Radius %4</translation>
    </message>
    <message>
        <source>Stimulus: not built yet</source>
        <translation>Reiz: noch nicht erzeugt</translation>
    </message>
    <message>
        <source>, inverted</source>
        <translation>, invertiert</translation>
    </message>
    <message>
        <source>Stimulus: disc of radius %1 at X offset %2, Y offset %3 over the receptive field%4</source>
        <translation>Reiz: Scheibe mit Radius %1 bei X-Versatz %2, Y-Versatz %3 über dem rezeptiven Feld%4</translation>
    </message>
    <message>
        <source>Stimulus: grating of bars %1 pixels wide, turned by %2 degrees, over the receptive field%3</source>
        <translation>Reiz: Gitter aus %1 Pixel breiten Balken, um %2 Grad gedreht, über dem rezeptiven Feld%3</translation>
    </message>
    <message>
        <source>PSTH: not computed yet</source>
        <translation>PSTH: noch nicht berechnet</translation>
    </message>
    <message>
        <source>PSTH: peak %1 at point %2; the stimulus is on until point %3, the run ends at point %4</source>
        <translation>PSTH: Maximum %1 bei Punkt %2; der Reiz ist bis Punkt %3 an, der Lauf endet bei Punkt %4</translation>
    </message>
    <message>
        <source>Experiment: not run yet</source>
        <translation>Experiment: noch nicht durchgeführt</translation>
    </message>
    <message>
        <source>Experiment: average spike frequency for stimulus radii %1 to %2; highest %3 at radius %4</source>
        <translation>Experiment: mittlere Spikefrequenz für Reizradien %1 bis %2; höchste %3 bei Radius %4</translation>
    </message>
    <message>
        <source>; kept for comparison: </source>
        <translation>; zum Vergleich gemerkt: </translation>
    </message>
    <message>
        <source>Receptive field: hidden until the reveal, field radius %1</source>
        <translation>Rezeptives Feld: verborgen bis zur Aufdeckung, Feldradius %1</translation>
    </message>
</context>
<context>
    <name>Analysis</name>
    <message>
        <source>a grating fills the field at every step: the disc models do not apply</source>
        <translation>ein Gitter füllt das Feld bei jedem Schritt: die Scheibenmodelle gelten nicht</translation>
    </message>
    <message>
        <source>an inverted stimulus darkens a disc in a lit field: the disc models do not apply</source>
        <translation>ein invertierter Reiz verdunkelt eine Scheibe in einem hellen Feld: die Scheibenmodelle gelten nicht</translation>
    </message>
    <message>
        <source>the curve does not determine it</source>
        <translation>die Kurve legt es nicht fest</translation>
    </message>
    <message>
        <source>converged</source>
        <translation>konvergiert</translation>
    </message>
    <message>
        <source>the range ends before the last signal has arrived: the curve shows only the rising response</source>
        <translation>der Bereich endet, bevor das letzte Signal angekommen ist: die Kurve zeigt nur die ansteigende Antwort</translation>
    </message>
    <message>
        <source>the model matches the curve exactly</source>
        <translation>das Modell trifft die Kurve genau</translation>
    </message>
    <message>
        <source>a residual is not a finite number</source>
        <translation>ein Residuum ist keine endliche Zahl</translation>
    </message>
    <message>
        <source>a value of the curve is not a finite number</source>
        <translation>ein Wert der Kurve ist keine endliche Zahl</translation>
    </message>
    <message>
        <source>no finite best fit: centre and surround are not separable in this curve (the fit improves as ws approaches wc with Kc and Ks growing without bound)</source>
        <translation>keine endliche beste Anpassung: Zentrum und Umfeld sind in dieser Kurve nicht trennbar (die Anpassung wird besser, je näher ws an wc rückt, während Kc und Ks unbegrenzt wachsen)</translation>
    </message>
    <message>
        <source>no finite best fit: a Gaussian wider than the swept radii can show (its width and gain grow without bound)</source>
        <translation>keine endliche beste Anpassung: eine Gauß-Funktion, breiter als die durchlaufenen Radien zeigen können (ihre Breite und Verstärkung wachsen unbegrenzt)</translation>
    </message>
    <message>
        <source>the centre is narrower than one radius step, so its width is not determined</source>
        <translation>das Zentrum ist schmaler als ein Radiusschritt, seine Breite ist daher nicht bestimmt</translation>
    </message>
    <message>
        <source>a response is not a finite number</source>
        <translation>eine Antwort ist keine endliche Zahl</translation>
    </message>
    <message>
        <source>the curve is flat</source>
        <translation>die Kurve ist flach</translation>
    </message>
    <message>
        <source>the curve never rises above the spontaneous activity</source>
        <translation>die Kurve steigt nie über die Spontanaktivität</translation>
    </message>
    <message>
        <source>the peak rate is not above zero</source>
        <translation>die höchste Rate liegt nicht über null</translation>
    </message>
    <message>
        <source>the curve does not fall after its peak</source>
        <translation>die Kurve fällt nach ihrem Maximum nicht ab</translation>
    </message>
    <message>
        <source>a grating sweep varies the bar width, not a disc&apos;s diameter</source>
        <translation>ein Gitterdurchlauf ändert die Balkenbreite, nicht den Durchmesser einer Scheibe</translation>
    </message>
    <message>
        <source>not a grating sweep</source>
        <translation>kein Gitterdurchlauf</translation>
    </message>
    <message>
        <source>difference of Gaussians</source>
        <translation>Differenz von Gauß-Funktionen</translation>
    </message>
    <message>
        <source>ratio of Gaussians</source>
        <translation>Quotient von Gauß-Funktionen</translation>
    </message>
    <message>
        <source>fewer than %1 radii computed</source>
        <translation>weniger als %1 Radien berechnet</translation>
    </message>
    <message>
        <source>fewer than %1 radii to fit</source>
        <translation>weniger als %1 Radien für die Anpassung</translation>
    </message>
    <message>
        <source>the range ends at time %1, before the last arrival at %2: the curve shows only the rising response</source>
        <translation>der Bereich endet zur Zeit %1, vor der letzten Ankunft bei %2: die Kurve zeigt nur die ansteigende Antwort</translation>
    </message>
    <message>
        <source>%1 (approached in a limit, no finite best fit)</source>
        <translation>%1 (in einem Grenzwert angenähert, keine endliche beste Anpassung)</translation>
    </message>
    <message>
        <source>within the constraints the best description is no response at all (Kc = 0)</source>
        <translation>innerhalb der Grenzen ist die beste Beschreibung gar keine Antwort (Kc = 0)</translation>
    </message>
    <message>
        <source>no surround in this curve (Ks = 0)</source>
        <translation>kein Umfeld in dieser Kurve (Ks = 0)</translation>
    </message>
    <message>
        <source>no centre in this curve (Kc = 0)</source>
        <translation>kein Zentrum in dieser Kurve (Kc = 0)</translation>
    </message>
    <message>
        <source>the surround is no wider than the centre (ws = wc)</source>
        <translation>das Umfeld ist nicht breiter als das Zentrum (ws = wc)</translation>
    </message>
    <message>
        <source>no finite best fit: the divisive surround&apos;s gain grows without bound</source>
        <translation>keine endliche beste Anpassung: die Verstärkung des dividierenden Umfelds wächst unbegrenzt</translation>
    </message>
</context>
<context>
    <name>AnalysisPanel</name>
    <message>
        <source>Preferred radius</source>
        <translation>Bevorzugter Radius</translation>
    </message>
    <message>
        <source>Peak response</source>
        <translation>Maximale Antwort</translation>
    </message>
    <message>
        <source>Largest-radius response</source>
        <translation>Antwort beim größten Radius</translation>
    </message>
    <message>
        <source>Suppression index</source>
        <translation>Suppressionsindex</translation>
    </message>
    <message>
        <source>Suppression index of rates floored at 0</source>
        <translation>Suppressionsindex der bei 0 begrenzten Raten</translation>
    </message>
    <message>
        <source>Radius at 95 % of peak</source>
        <translation>Radius bei 95 % des Maximums</translation>
    </message>
    <message>
        <source>Summation field diameter (GSF)</source>
        <translation>Durchmesser des Summationsfelds (GSF)</translation>
    </message>
    <message>
        <source>Surround suppression diameter</source>
        <translation>Durchmesser der Umfeldhemmung</translation>
    </message>
    <message>
        <source>Preferred bar width</source>
        <translation>Bevorzugte Balkenbreite</translation>
    </message>
    <message>
        <source>Bar width at 95 % of peak</source>
        <translation>Balkenbreite bei 95 % des Maximums</translation>
    </message>
    <message>
        <source>Difference of Gaussians</source>
        <translation>Differenz von Gauß-Funktionen</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Anpassung</translation>
    </message>
    <message>
        <source>R0 (held)</source>
        <translation>R0 (fest)</translation>
    </message>
    <message>
        <source>Centre extent 2wc</source>
        <translation>Ausdehnung des Zentrums 2wc</translation>
    </message>
    <message>
        <source>Surround extent 2ws</source>
        <translation>Ausdehnung des Umfelds 2ws</translation>
    </message>
    <message>
        <source>Ratio of Gaussians</source>
        <translation>Quotient von Gauß-Funktionen</translation>
    </message>
    <message>
        <source>Better model (smaller AIC)</source>
        <translation>Besseres Modell (kleineres AIC)</translation>
    </message>
    <message>
        <source>undefined</source>
        <translation>undefiniert</translation>
    </message>
    <message>
        <source>on a bound</source>
        <translation>an einer Grenze</translation>
    </message>
    <message>
        <source>&lt;div&gt;Undefined: %1.&lt;/div&gt;</source>
        <translation>&lt;div&gt;Undefiniert: %1.&lt;/div&gt;</translation>
    </message>
    <message>
        <source>&lt;div&gt;Note: %1.&lt;/div&gt;</source>
        <translation>&lt;div&gt;Hinweis: %1.&lt;/div&gt;</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Gleitkomma-Division durch null</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Ungültige Gleitkommaoperation</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is an invalid float</source>
        <translation>„%1“ ist keine gültige Gleitkommazahl</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is an invalid integer</source>
        <translation>„%1“ ist keine gültige ganze Zahl</translation>
    </message>
    <message>
        <source>Unable to create file &quot;%1&quot;: %2</source>
        <translation>Datei „%1“ kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>Unable to read file &quot;%1&quot;: %2</source>
        <translation>Datei „%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no neuron parameters; nothing was loaded.</source>
        <translation>„%1“ enthält keine Neuronenparameter; nichts wurde geladen.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; cannot be read: %2. Virelon starts with its default settings and leaves that file as it is.</source>
        <translation>Die Einstellungsdatei „%1“ kann nicht gelesen werden: %2. Virelon startet mit den Standardeinstellungen und lässt die Datei unverändert.</translation>
    </message>
    <message>
        <source>Disk Full</source>
        <translation>Datenträger voll</translation>
    </message>
</context>
<context>
    <name>ExperimentTab</name>
    <message>
        <source>Circular stimulus of variable radius experiment</source>
        <translation>Experiment: Kreisreiz mit variablem Radius</translation>
    </message>
    <message>
        <source>Radius of stimulus</source>
        <translation>Reizradius</translation>
    </message>
    <message>
        <source>Average spike frequency</source>
        <translation>Mittlere Spikefrequenz</translation>
    </message>
    <message>
        <source>Experiment table</source>
        <translation>Experimenttabelle</translation>
    </message>
    <message>
        <source>The experiment radius by radius: stimulus radius and average spike frequency.</source>
        <translation>Das Experiment Radius für Radius: Reizradius und mittlere Spikefrequenz.</translation>
    </message>
    <message>
        <source>Range of PSTH output for calculation of average spike frequency</source>
        <translation>PSTH-Bereich für die mittlere Spikefrequenz</translation>
    </message>
    <message>
        <source>Experiment progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Show analysis</source>
        <translation>Analyse zeigen</translation>
    </message>
    <message>
        <source>Analysis of the experiment</source>
        <translation>Analyse des Experiments</translation>
    </message>
    <message>
        <source>The analysis follows when the experiment has run.</source>
        <translation>Die Analyse folgt, wenn das Experiment gelaufen ist.</translation>
    </message>
    <message>
        <source>Current run</source>
        <translation>Aktueller Lauf</translation>
    </message>
</context>
<context>
    <name>Figure</name>
    <message>
        <source>PSTH points %1 to %2</source>
        <translation>PSTH-Punkte %1 bis %2</translation>
    </message>
    <message>
        <source>All parameters at their defaults.</source>
        <translation>Alle Parameter auf ihren Standardwerten.</translation>
    </message>
    <message>
        <source>Parameters changed from the defaults: </source>
        <translation>Von den Standardwerten geänderte Parameter: </translation>
    </message>
    <message>
        <source>current run, </source>
        <translation>aktueller Lauf, </translation>
    </message>
    <message>
        <source>signal on</source>
        <translation>Signal an</translation>
    </message>
    <message>
        <source>signal off</source>
        <translation>Signal aus</translation>
    </message>
    <message>
        <source>averaging range of the experiment, </source>
        <translation>Mittelungsbereich des Experiments, </translation>
    </message>
    <message>
        <source>current run: </source>
        <translation>aktueller Lauf: </translation>
    </message>
    <message>
        <source>mean spike frequency over </source>
        <translation>mittlere Spikefrequenz über </translation>
    </message>
    <message>
        <source>spontaneous activity</source>
        <translation>Spontanaktivität</translation>
    </message>
    <message>
        <source>Receptive field (radius %1 pixels)</source>
        <translation>Rezeptives Feld (Radius %1 Pixel)</translation>
    </message>
    <message>
        <source>Stimulus over the receptive field</source>
        <translation>Reiz über dem rezeptiven Feld</translation>
    </message>
    <message>
        <source>Peri-stimulus time histogram</source>
        <translation>Peristimulus-Zeithistogramm</translation>
    </message>
    <message>
        <source>Variable-radius experiment: mean spike frequency over %1 against the radius of a centred stimulus</source>
        <translation>Experiment mit variablem Radius: mittlere Spikefrequenz über %1 gegen den Radius eines zentrierten Reizes</translation>
    </message>
    <message>
        <source>time (time units; one PSTH point every %1)</source>
        <translation>Zeit (Zeiteinheiten; ein PSTH-Punkt alle %1)</translation>
    </message>
    <message>
        <source>spike frequency (spikes per time unit)</source>
        <translation>Spikefrequenz (Spikes pro Zeiteinheit)</translation>
    </message>
    <message>
        <source>No sweep has been run yet.</source>
        <translation>Es wurde noch kein Durchlauf ausgeführt.</translation>
    </message>
    <message>
        <source>radius of the stimulus (pixels)</source>
        <translation>Reizradius (Pixel)</translation>
    </message>
    <message>
        <source>mean spike frequency (spikes per time unit)</source>
        <translation>mittlere Spikefrequenz (Spikes pro Zeiteinheit)</translation>
    </message>
    <message>
        <source>100 field pixels (the picture is %1 x %2 pixels)</source>
        <translation>100 Feldpixel (das Bild hat %1 x %2 Pixel)</translation>
    </message>
    <message>
        <source>ON field: light raises the firing</source>
        <translation>ON-Feld: Licht steigert die Feuerrate</translation>
    </message>
    <message>
        <source>OFF field: light lowers the firing</source>
        <translation>OFF-Feld: Licht senkt die Feuerrate</translation>
    </message>
    <message>
        <source>rim: the field ends</source>
        <translation>Rand: hier endet das Feld</translation>
    </message>
    <message>
        <source>brightened: under the stimulus</source>
        <translation>aufgehellt: unter dem Reiz</translation>
    </message>
    <message>
        <source>Field centre at pixel (250, 250); the soma lies %1 pixels beneath it.</source>
        <translation>Feldmitte bei Pixel (250, 250); das Soma liegt %1 Pixel darunter.</translation>
    </message>
    <message>
        <source>Hidden by the lesson: %1.</source>
        <translation>Von der Lektion verborgen: %1.</translation>
    </message>
    <message>
        <source>All other parameters at their defaults.</source>
        <translation>Alle übrigen Parameter auf ihren Standardwerten.</translation>
    </message>
    <message>
        <source>the field: hidden until the reveal</source>
        <translation>das Feld: verborgen bis zur Aufdeckung</translation>
    </message>
</context>
<context>
    <name>FileFilters</name>
    <message>
        <source>TXT file (*.txt)|*.txt|</source>
        <translation>TXT-Datei (*.txt)|*.txt|</translation>
    </message>
    <message>
        <source>All files (*)|*|</source>
        <translation>Alle Dateien (*)|*|</translation>
    </message>
    <message>
        <source>Virelon lesson (*.vlesson)|*.vlesson|</source>
        <translation>Virelon-Lektion (*.vlesson)|*.vlesson|</translation>
    </message>
    <message>
        <source>TXT files (*.txt)|*.txt|</source>
        <translation>TXT-Dateien (*.txt)|*.txt|</translation>
    </message>
    <message>
        <source>JPG image (*.jpg)|*.jpg|BMP image (*.bmp)|*.bmp|</source>
        <translation>JPG-Bild (*.jpg)|*.jpg|BMP-Bild (*.bmp)|*.bmp|</translation>
    </message>
    <message>
        <source>SVG figure (*.svg)|*.svg|PDF figure (*.pdf)|*.pdf|PNG figure, 300 dpi (*.png)|*.png|PNG figure, 150 dpi (*.png)|*.png|PNG figure, 600 dpi (*.png)|*.png|</source>
        <translation>SVG-Abbildung (*.svg)|*.svg|PDF-Abbildung (*.pdf)|*.pdf|PNG-Abbildung, 300 dpi (*.png)|*.png|PNG-Abbildung, 150 dpi (*.png)|*.png|PNG-Abbildung, 600 dpi (*.png)|*.png|</translation>
    </message>
    <message>
        <source>PDF lab report (*.pdf)|*.pdf|</source>
        <translation>PDF-Praktikumsbericht (*.pdf)|*.pdf|</translation>
    </message>
    <message>
        <source>PNG image (*.png)|*.png|JPG image (*.jpg)|*.jpg|BMP image (*.bmp)|*.bmp|</source>
        <translation>PNG-Bild (*.png)|*.png|JPG-Bild (*.jpg)|*.jpg|BMP-Bild (*.bmp)|*.bmp|</translation>
    </message>
    <message>
        <source>TXT file (*.txt)|*.txt|CSV with header (*.csv)|*.csv|CSV with header, decimal comma (*.csv)|*.csv|</source>
        <translation>TXT-Datei (*.txt)|*.txt|CSV mit Kopfzeile (*.csv)|*.csv|CSV mit Kopfzeile, Dezimalkomma (*.csv)|*.csv|</translation>
    </message>
    <message>
        <source>CSV file (*.csv)|*.csv|CSV file, decimal comma (*.csv)|*.csv|</source>
        <translation>CSV-Datei (*.csv)|*.csv|CSV-Datei, Dezimalkomma (*.csv)|*.csv|</translation>
    </message>
    <message>
        <source>CSV with header (*.csv)|*.csv|CSV with header, decimal comma (*.csv)|*.csv|</source>
        <translation>CSV mit Kopfzeile (*.csv)|*.csv|CSV mit Kopfzeile, Dezimalkomma (*.csv)|*.csv|</translation>
    </message>
</context>
<context>
    <name>FitStyle</name>
    <message>
        <source>difference-of-Gaussians fit</source>
        <translation>Anpassung: Differenz von Gauß-Funktionen</translation>
    </message>
    <message>
        <source>ratio-of-Gaussians fit</source>
        <translation>Anpassung: Quotient von Gauß-Funktionen</translation>
    </message>
</context>
<context>
    <name>HiddenValues</name>
    <message>
        <source>hidden</source>
        <translation>verborgen</translation>
    </message>
</context>
<context>
    <name>KeptCurves</name>
    <message>
        <source>Kept %1 replaces kept %2, the oldest: %3 at most.</source>
        <translation>Gemerkt %1 ersetzt gemerkt %2, die älteste: höchstens %3.</translation>
    </message>
</context>
<context>
    <name>KeptOverlay</name>
    <message>
        <source>current run</source>
        <translation>aktueller Lauf</translation>
    </message>
</context>
<context>
    <name>KeptRuns</name>
    <message>
        <source>inverted grating, %1°</source>
        <translation>invertiertes Gitter, %1°</translation>
    </message>
    <message>
        <source>grating, %1°</source>
        <translation>Gitter, %1°</translation>
    </message>
    <message>
        <source>inverted disc</source>
        <translation>invertierte Scheibe</translation>
    </message>
    <message>
        <source>disc</source>
        <translation>Scheibe</translation>
    </message>
    <message>
        <source>range %1–%2</source>
        <translation>Bereich %1–%2</translation>
    </message>
    <message>
        <source>Kept %1</source>
        <translation>Gemerkt %1</translation>
    </message>
    <message>
        <source>%1 (kept %2)</source>
        <translation>%1 (gemerkt %2)</translation>
    </message>
    <message>
        <source>%1, r %2 at (%3, %4)</source>
        <translation>%1, r %2 bei (%3, %4)</translation>
    </message>
    <message>
        <source>%1 r %2 at (%3, %4)</source>
        <translation>%1 r %2 bei (%3, %4)</translation>
    </message>
</context>
<context>
    <name>LabReport</name>
    <message>
        <source>Virelon lab report</source>
        <translation>Virelon-Praktikumsbericht</translation>
    </message>
    <message>
        <source>%1, written by %2</source>
        <translation>%1, erstellt mit %2</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Code name</source>
        <translation>Name im Code</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>* changed from its default, which follows in brackets. A sweep centres the stimulus and grows it.</source>
        <translation>* vom Standardwert geändert, der in Klammern folgt. Ein Durchlauf zentriert den Reiz und vergrößert ihn.</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>none yet</source>
        <translation>noch keine</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>Pixel</translation>
    </message>
    <message>
        <source>longest path from the field to the soma</source>
        <translation>längster Weg vom Feld zum Soma</translation>
    </message>
    <message>
        <source>time units</source>
        <translation>Zeiteinheiten</translation>
    </message>
    <message>
        <source>longest delay of a signal to the soma</source>
        <translation>längste Laufzeit eines Signals zum Soma</translation>
    </message>
    <message>
        <source>first signal of a covered point arrives</source>
        <translation>erstes Signal eines bedeckten Punkts kommt an</translation>
    </message>
    <message>
        <source>how long the stimulus stays on</source>
        <translation>wie lange der Reiz an bleibt</translation>
    </message>
    <message>
        <source>signal-on and signal-off phases together</source>
        <translation>Signal-an- und Signal-aus-Phase zusammen</translation>
    </message>
    <message>
        <source>PSTH point</source>
        <translation>PSTH-Punkt</translation>
    </message>
    <message>
        <source>last point of the signal-on phase</source>
        <translation>letzter Punkt der Signal-an-Phase</translation>
    </message>
    <message>
        <source>end of the computed points</source>
        <translation>Ende der berechneten Punkte</translation>
    </message>
    <message>
        <source>Experiment radii</source>
        <translation>Radien des Experiments</translation>
    </message>
    <message>
        <source>stimulus radii the last sweep computed</source>
        <translation>vom letzten Durchlauf berechnete Reizradien</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Zahl</translation>
    </message>
    <message>
        <source>Meaning</source>
        <translation>Bedeutung</translation>
    </message>
    <message>
        <source>Derived values</source>
        <translation>Abgeleitete Werte</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Kennwert</translation>
    </message>
    <message>
        <source>Receptive field</source>
        <translation>Rezeptives Feld</translation>
    </message>
    <message>
        <source>Stimulus</source>
        <translation>Reiz</translation>
    </message>
    <message>
        <source>PSTH</source>
        <translation>PSTH</translation>
    </message>
    <message>
        <source>Experiment</source>
        <translation>Experiment</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>No sweep has been run yet.</source>
        <translation>Es wurde noch kein Durchlauf ausgeführt.</translation>
    </message>
    <message>
        <source>Radius in pixels; mean spike frequency in spikes per time unit over %1 to %2 (the grid&apos;s numbers).</source>
        <translation>Radius in Pixeln; mittlere Spikefrequenz in Spikes pro Zeiteinheit über %1 bis %2 (die Zahlen der Tabelle).</translation>
    </message>
    <message>
        <source>PSTH points %1</source>
        <translation>PSTH-Punkte %1</translation>
    </message>
    <message>
        <source>Experiment table</source>
        <translation>Experimenttabelle</translation>
    </message>
    <message>
        <source>Kept curve “%1”</source>
        <translation>Gemerkte Kurve „%1“</translation>
    </message>
    <message>
        <source>Radius in pixels; mean spike frequency in spikes per time unit, as the kept run recorded it.</source>
        <translation>Radius in Pixeln; mittlere Spikefrequenz in Spikes pro Zeiteinheit, wie der gemerkte Lauf sie aufgezeichnet hat.</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>Mean spike frequency</source>
        <translation>Mittlere Spikefrequenz</translation>
    </message>
    <message>
        <source>Virelon lab report, %1</source>
        <translation>Virelon-Praktikumsbericht, %1</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>current run</source>
        <translation>aktueller Lauf</translation>
    </message>
    <message>
        <source>undefined</source>
        <translation>undefiniert</translation>
    </message>
    <message>
        <source>on a bound</source>
        <translation>an einer Grenze</translation>
    </message>
    <message>
        <source>Area-summation analysis of the experiment&apos;s curves</source>
        <translation>Flächensummations-Analyse der Kurven des Experiments</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Kurve</translation>
    </message>
    <message>
        <source>Why a value is undefined or on a bound</source>
        <translation>Warum ein Wert undefiniert ist oder an einer Grenze liegt</translation>
    </message>
    <message>
        <source>Trials drawn from the PSTH as the rate (floored at zero): raster and counted PSTH</source>
        <translation>Aus dem PSTH als Rate gezogene Durchgänge (bei null begrenzt): Raster und gezähltes PSTH</translation>
    </message>
    <message>
        <source>Spikes</source>
        <translation>Spikes</translation>
    </message>
    <message>
        <source>Profile, map and frequency</source>
        <translation>Profil, Karte und Frequenz</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>The language changes when Virelon is started again.</source>
        <translation>Die Sprache wechselt, wenn Virelon neu gestartet wird.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>Sprache der Arbeitsumgebung</translation>
    </message>
</context>
<context>
    <name>Legend</name>
    <message>
        <source>Color markings and their meanings</source>
        <translation>Farben und ihre Bedeutung</translation>
    </message>
    <message>
        <source>Stimulus signal field (white)</source>
        <translation>Reizfeld (weiß)</translation>
    </message>
    <message>
        <source>Peri-stimulus-time-histogram (PSTH):</source>
        <translation>Peristimulus-Zeithistogramm (PSTH):</translation>
    </message>
    <message>
        <source>signal ON (yellow)</source>
        <translation>Signal AN (gelb)</translation>
    </message>
    <message>
        <source>signal OFF (gray)</source>
        <translation>Signal AUS (grau)</translation>
    </message>
    <message>
        <source>Receptive field of the neuron:</source>
        <translation>Rezeptives Feld des Neurons:</translation>
    </message>
    <message>
        <source>ON field (green)</source>
        <translation>ON-Feld (grün)</translation>
    </message>
    <message>
        <source>OFF field (red)</source>
        <translation>OFF-Feld (rot)</translation>
    </message>
    <message>
        <source>end of field (blue)</source>
        <translation>Feldrand (blau)</translation>
    </message>
    <message>
        <source>signal ON (orange)</source>
        <translation>Signal AN (orange)</translation>
    </message>
    <message>
        <source>signal OFF (blue)</source>
        <translation>Signal AUS (blau)</translation>
    </message>
    <message>
        <source>ON field (blue)</source>
        <translation>ON-Feld (blau)</translation>
    </message>
    <message>
        <source>OFF field (orange)</source>
        <translation>OFF-Feld (orange)</translation>
    </message>
    <message>
        <source>end of field (white)</source>
        <translation>Feldrand (weiß)</translation>
    </message>
</context>
<context>
    <name>LessonDialog</name>
    <message>
        <source>Inverted stimulus</source>
        <translation>Invertierter Reiz</translation>
    </message>
    <message>
        <source>Disc or grating</source>
        <translation>Scheibe oder Gitter</translation>
    </message>
    <message>
        <source>Save as lesson</source>
        <translation>Als Lektion speichern</translation>
    </message>
    <message>
        <source>Shown in the caption and above the instructions</source>
        <translation>Erscheint in der Titelleiste und über der Anleitung</translation>
    </message>
    <message>
        <source>What the students do, one step a line</source>
        <translation>Was die Studierenden tun, ein Schritt pro Zeile</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>&amp;Titel:</translation>
    </message>
    <message>
        <source>&amp;Instructions:</source>
        <translation>&amp;Anleitung:</translation>
    </message>
    <message>
        <source>Every language</source>
        <translation>Alle Sprachen</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>Speichern...</translation>
    </message>
    <message>
        <source>The lesson hides the field from view, not from a determined student: the file is plain text.</source>
        <translation>Die Lektion verbirgt das Feld vor dem Blick, nicht vor entschlossenen Studierenden: die Datei ist reiner Text.</translation>
    </message>
    <message>
        <source>What the student may see and change</source>
        <translation>Was Studierende sehen und ändern dürfen</translation>
    </message>
    <message>
        <source>&amp;Hide the receptive field</source>
        <translation>Rezeptives Feld &amp;verbergen</translation>
    </message>
    <message>
        <source>The field picture shows an empty field of the right size, and the field&apos;s five parameters show no value and cannot be changed.</source>
        <translation>Das Feldbild zeigt ein leeres Feld der richtigen Größe, und die fünf Parameter des Felds zeigen keinen Wert und lassen sich nicht ändern.</translation>
    </message>
    <message>
        <source>Allow the student to &amp;reveal the field</source>
        <translation>Studierenden das &amp;Aufdecken des Felds erlauben</translation>
    </message>
    <message>
        <source>&quot;Reveal field&quot; then shows the true field under the student&apos;s marks, with a score.</source>
        <translation>„Feld aufdecken“ zeigt dann das wahre Feld unter den Markierungen der Studierenden, mit einer Bewertung.</translation>
    </message>
    <message>
        <source>&amp;Lock these parameters:</source>
        <translation>Diese Parameter &amp;sperren:</translation>
    </message>
    <message>
        <source>A &amp;different neuron for each student</source>
        <translation>Ein &amp;eigenes Neuron für alle Studierenden</translation>
    </message>
    <message>
        <source>Each student types a seed, a whole number; the checked parameters are drawn from it within their ranges. The same seed gives the same neuron, so you can recreate any student&apos;s.</source>
        <translation>Alle Studierenden geben einen Startwert ein, eine ganze Zahl; die markierten Parameter werden daraus innerhalb ihrer Bereiche gezogen. Derselbe Startwert ergibt dasselbe Neuron, so lässt sich jedes nachbilden.</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Bis</translation>
    </message>
    <message>
        <source>%1, in %2</source>
        <translation>%1, in %2</translation>
    </message>
    <message>
        <source>Check at least one parameter to draw, or uncheck &quot;A different neuron for each student&quot;.</source>
        <translation>Markieren Sie mindestens einen zu ziehenden Parameter oder entfernen Sie „Ein eigenes Neuron für alle Studierenden“.</translation>
    </message>
    <message>
        <source>more than 10^15</source>
        <translation>mehr als 10^15</translation>
    </message>
    <message>
        <source>These ranges allow 1 neuron on the sliders&apos; steps: every student gets the same.</source>
        <translation>Diese Bereiche erlauben auf den Stufen der Schieberegler 1 Neuron: alle Studierenden bekommen dasselbe.</translation>
    </message>
    <message>
        <source>These ranges allow %1 distinct neurons on the sliders&apos; steps.</source>
        <translation>Diese Bereiche erlauben auf den Stufen der Schieberegler %1 verschiedene Neuronen.</translation>
    </message>
    <message>
        <source>Too few for a class of %1: the chance that no two students share a neuron is only %2 %. Widen the ranges or draw more parameters.</source>
        <translation>Zu wenige für eine Gruppe von %1: die Wahrscheinlichkeit, dass keine zwei Studierenden dasselbe Neuron haben, beträgt nur %2 %. Erweitern Sie die Bereiche oder ziehen Sie mehr Parameter.</translation>
    </message>
    <message>
        <source>Offer the automatic &amp;map before the reveal</source>
        <translation>Automatische &amp;Karte schon vor dem Aufdecken anbieten</translation>
    </message>
    <message>
        <source>&quot;Profile, map and frequency&quot; then offers the 2-D map, which shows the field, while it is hidden.</source>
        <translation>„Profil, Karte und Frequenz“ bietet dann die 2-D-Karte, die das Feld zeigt, schon an, während es verborgen ist.</translation>
    </message>
</context>
<context>
    <name>LessonMode</name>
    <message>
        <source>Revealed: %1 of %2 marks right; the ON centre&apos;s radius is %3 pixels, your ON marks suggest %4.</source>
        <translation>Aufgedeckt: %1 von %2 Markierungen richtig; der Radius des ON-Zentrums beträgt %3 Pixel, Ihre ON-Markierungen legen %4 nahe.</translation>
    </message>
    <message>
        <source>Seed %1</source>
        <translation>Startwert %1</translation>
    </message>
    <message>
        <source>%1, seed %2</source>
        <translation>%1, Startwert %2</translation>
    </message>
    <message>
        <source>The marks of your map have not been saved. Save them before the lesson closes?</source>
        <translation>Die Markierungen Ihrer Karte wurden nicht gespeichert. Vor dem Schließen der Lektion speichern?</translation>
    </message>
    <message>
        <source>Marks: %1 (&quot;+&quot; ON, &quot;-&quot; OFF).</source>
        <translation>Markierungen: %1 („+“ ON, „-“ OFF).</translation>
    </message>
    <message>
        <source>Not revealed yet: the marks are shown over the empty field.</source>
        <translation>Noch nicht aufgedeckt: die Markierungen erscheinen über dem leeren Feld.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a seed: type %2.</source>
        <translation>„%1“ ist kein Startwert: geben Sie %2 ein.</translation>
    </message>
</context>
<context>
    <name>Palette</name>
    <message>
        <source>green</source>
        <translation>grün</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rot</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blau</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>gelb</translation>
    </message>
    <message>
        <source>gray</source>
        <translation>grau</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>orange</translation>
    </message>
    <message>
        <source>white</source>
        <translation>weiß</translation>
    </message>
    <message>
        <source>dark gray</source>
        <translation>dunkelgrau</translation>
    </message>
</context>
<context>
    <name>ParameterRanges</name>
    <message>
        <source>{from} to {to}</source>
        <translation>{from} bis {to}</translation>
    </message>
    <message>
        <source>{from} up to the point where the stimulus is switched off</source>
        <translation>{from} bis zu dem Punkt, an dem der Reiz abgeschaltet wird</translation>
    </message>
    <message>
        <source>Radius of receptive field</source>
        <translation>Radius des rezeptiven Felds</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>Pixel</translation>
    </message>
    <message>
        <source>The radius of the receptive field in {unit}, {range}.</source>
        <translation>Der Radius des rezeptiven Felds in {unit}, {range}.</translation>
    </message>
    <message>
        <source>It is a result: the program finds it from the distance to the soma and parameters #1 and #2, so it cannot be typed.</source>
        <translation>Er ist ein Ergebnis: das Programm bestimmt ihn aus dem Abstand zum Soma und den Parametern #1 und #2, daher kann er nicht eingegeben werden.</translation>
    </message>
    <message>
        <source>Dendritic attenuation (exponential decay constant)</source>
        <translation>Dendritische Dämpfung (exponentielle Abklingkonstante)</translation>
    </message>
    <message>
        <source>per pixel of path</source>
        <translation>pro Pixel Weg</translation>
    </message>
    <message>
        <source>Dendritic attenuation: how fast a signal fades on its way to the soma, {unit}, {range}.</source>
        <translation>Dendritische Dämpfung: wie schnell ein Signal auf seinem Weg zum Soma abklingt, {unit}, {range}.</translation>
    </message>
    <message>
        <source>Larger values make the outer parts of the field weaker.</source>
        <translation>Größere Werte schwächen die äußeren Teile des Felds.</translation>
    </message>
    <message>
        <source>Distance to soma</source>
        <translation>Abstand zum Soma</translation>
    </message>
    <message>
        <source>How far beneath the centre of the field the soma lies, in {unit}, {range}.</source>
        <translation>Wie weit unter der Feldmitte das Soma liegt, in {unit}, {range}.</translation>
    </message>
    <message>
        <source>Signals travel from every point of the field to the soma.</source>
        <translation>Signale laufen von jedem Punkt des Felds zum Soma.</translation>
    </message>
    <message>
        <source>Parameter #1</source>
        <translation>Parameter #1</translation>
    </message>
    <message>
        <source>pixels per time unit</source>
        <translation>Pixel pro Zeiteinheit</translation>
    </message>
    <message>
        <source>{caption}: the speed of a signal on its way to the soma, in {unit}, {range}.</source>
        <translation>{caption}: die Geschwindigkeit eines Signals auf dem Weg zum Soma, in {unit}, {range}.</translation>
    </message>
    <message>
        <source>Parameter #2</source>
        <translation>Parameter #2</translation>
    </message>
    <message>
        <source>time units</source>
        <translation>Zeiteinheiten</translation>
    </message>
    <message>
        <source>{caption}: the period of the signal, in {unit}, {range}.</source>
        <translation>{caption}: die Periode des Signals, in {unit}, {range}.</translation>
    </message>
    <message>
        <source>Size of stimulus</source>
        <translation>Reizgröße</translation>
    </message>
    <message>
        <source>The radius of the stimulus disc in {unit}, {range}; for a grating, half the width of one bar.</source>
        <translation>Der Radius der Reizscheibe in {unit}, {range}; bei einem Gitter die halbe Breite eines Balkens.</translation>
    </message>
    <message>
        <source>Stimulus X offset</source>
        <translation>X-Versatz des Reizes</translation>
    </message>
    <message>
        <source>How far the stimulus centre lies right (+) or left (-) of the field centre, in {unit}, {range}.</source>
        <translation>Wie weit die Reizmitte rechts (+) oder links (-) der Feldmitte liegt, in {unit}, {range}.</translation>
    </message>
    <message>
        <source>Stimulus Y offset</source>
        <translation>Y-Versatz des Reizes</translation>
    </message>
    <message>
        <source>How far the stimulus centre lies above (+) or below (-) the field centre, in {unit}, {range}.</source>
        <translation>Wie weit die Reizmitte über (+) oder unter (-) der Feldmitte liegt, in {unit}, {range}.</translation>
    </message>
    <message>
        <source>Rotation of stimulus (degrees)</source>
        <translation>Drehung des Reizes (Grad)</translation>
    </message>
    <message>
        <source>degrees</source>
        <translation>Grad</translation>
    </message>
    <message>
        <source>The angle of the grating&apos;s bars, in {unit}, {range}.</source>
        <translation>Der Winkel der Gitterbalken, in {unit}, {range}.</translation>
    </message>
    <message>
        <source>Spontaneous activity</source>
        <translation>Spontanaktivität</translation>
    </message>
    <message>
        <source>spikes per time unit</source>
        <translation>Spikes pro Zeiteinheit</translation>
    </message>
    <message>
        <source>The {unit} the neuron fires without any stimulus, {range}.</source>
        <translation>Die {unit}, die das Neuron ohne jeden Reiz feuert, {range}.</translation>
    </message>
    <message>
        <source>It is added to every point of the PSTH.</source>
        <translation>Sie wird zu jedem Punkt des PSTH addiert.</translation>
    </message>
    <message>
        <source>Time scale</source>
        <translation>Zeitskala</translation>
    </message>
    <message>
        <source>The time between two points of the PSTH, in {unit}, {range}.</source>
        <translation>Die Zeit zwischen zwei Punkten des PSTH, in {unit}, {range}.</translation>
    </message>
    <message>
        <source>Smaller values show the response in more detail but a shorter stretch of time.</source>
        <translation>Kleinere Werte zeigen die Antwort genauer, aber über eine kürzere Zeitspanne.</translation>
    </message>
    <message>
        <source>begin from (PSTH output starting point)</source>
        <translation>Beginn bei (erster PSTH-Punkt)</translation>
    </message>
    <message>
        <source>PSTH points</source>
        <translation>PSTH-Punkte</translation>
    </message>
    <message>
        <source>The first PSTH point of the range the experiment averages, {range}.</source>
        <translation>Der erste PSTH-Punkt des Bereichs, über den das Experiment mittelt, {range}.</translation>
    </message>
    <message>
        <source>The range is marked on the PSTH picture.</source>
        <translation>Der Bereich ist im PSTH-Bild markiert.</translation>
    </message>
    <message>
        <source>end at (PSTH output ending point)</source>
        <translation>Ende bei (letzter PSTH-Punkt)</translation>
    </message>
    <message>
        <source>The PSTH point where the averaged range ends, {range}; this point itself is not included.</source>
        <translation>Der PSTH-Punkt, an dem der gemittelte Bereich endet, {range}; dieser Punkt selbst zählt nicht mit.</translation>
    </message>
    <message>
        <source>Stimulus type</source>
        <translation>Reizart</translation>
    </message>
    <message>
        <source>1 circular or 2 grating</source>
        <translation>1 kreisförmig oder 2 Gitter</translation>
    </message>
    <message>
        <source>Inverted stimulus</source>
        <translation>Invertierter Reiz</translation>
    </message>
    <message>
        <source>1 yes or 0 no</source>
        <translation>1 ja oder 0 nein</translation>
    </message>
    <message>
        <source>With parameter #2 it sets the size of the centre and of the surround ring of the opposite sign (an ON centre has an OFF ring, an OFF centre an ON ring).</source>
        <translation>Zusammen mit Parameter #2 bestimmt er die Größe des Zentrums und des Umfeldrings mit entgegengesetztem Vorzeichen (ein ON-Zentrum hat einen OFF-Ring, ein OFF-Zentrum einen ON-Ring).</translation>
    </message>
    <message>
        <source>Speed times period is the wavelength that shapes the centre and its surround ring of the opposite sign.</source>
        <translation>Geschwindigkeit mal Periode ist die Wellenlänge, die das Zentrum und seinen Umfeldring mit entgegengesetztem Vorzeichen formt.</translation>
    </message>
    <message>
        <source>At no rotation the bars are vertical; a larger angle turns them anticlockwise, and a right angle makes them horizontal.</source>
        <translation>Ohne Drehung stehen die Balken senkrecht; ein größerer Winkel dreht sie gegen den Uhrzeigersinn, ein rechter Winkel legt sie waagerecht.</translation>
    </message>
</context>
<context>
    <name>ProbeCharts</name>
    <message>
        <source>spatial frequency (cycles per 100 pixels)</source>
        <translation>Ortsfrequenz (Perioden pro 100 Pixel)</translation>
    </message>
    <message>
        <source>mean response</source>
        <translation>mittlere Antwort</translation>
    </message>
    <message>
        <source>spontaneous activity</source>
        <translation>Spontanaktivität</translation>
    </message>
    <message>
        <source>crossings</source>
        <translation>Schnittpunkte</translation>
    </message>
    <message>
        <source>x, y: pixels right and up from the centre</source>
        <translation>x, y: Pixel nach rechts und oben von der Mitte</translation>
    </message>
    <message>
        <source>mean spike frequency (spikes per time unit)</source>
        <translation>mittlere Spikefrequenz (Spikes pro Zeiteinheit)</translation>
    </message>
    <message>
        <source>Marked map</source>
        <translation>Markierte Karte</translation>
    </message>
    <message>
        <source>Automatic map</source>
        <translation>Automatische Karte</translation>
    </message>
</context>
<context>
    <name>ProbeExperimentsWindow</name>
    <message>
        <source>Profile, map and frequency</source>
        <translation>Profil, Karte und Frequenz</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>2-D map</source>
        <translation>2-D-Karte</translation>
    </message>
    <message>
        <source>Spatial frequency</source>
        <translation>Ortsfrequenz</translation>
    </message>
    <message>
        <source>Experiment</source>
        <translation>Experiment</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Anhalten</translation>
    </message>
    <message>
        <source>Experiment progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Disc radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Schritt</translation>
    </message>
    <message>
        <source>Angle (°)</source>
        <translation>Winkel (°)</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Bis</translation>
    </message>
    <message>
        <source>auto</source>
        <translation>auto</translation>
    </message>
    <message>
        <source>Widths</source>
        <translation>Breiten</translation>
    </message>
    <message>
        <source>Number of bar widths</source>
        <translation>Anzahl der Balkenbreiten</translation>
    </message>
    <message>
        <source>Picture of the experiment</source>
        <translation>Bild des Experiments</translation>
    </message>
    <message>
        <source>Save CSV...</source>
        <translation>CSV speichern...</translation>
    </message>
    <message>
        <source>Save matrix CSV...</source>
        <translation>Matrix speichern...</translation>
    </message>
    <message>
        <source>Copy data</source>
        <translation>Daten kopieren</translation>
    </message>
    <message>
        <source>This lesson does not offer the automatic map before its field is revealed.</source>
        <translation>Diese Lektion bietet die automatische Karte erst an, wenn ihr Feld aufgedeckt ist.</translation>
    </message>
    <message>
        <source>spikes per time unit</source>
        <translation>Spikes pro Zeiteinheit</translation>
    </message>
    <message>
        <source>undefined</source>
        <translation>undefiniert</translation>
    </message>
    <message>
        <source>2-D response map</source>
        <translation>2-D-Antwortkarte</translation>
    </message>
    <message>
        <source>Excitatory area: %1 square pixels; suppressive area: %2 square pixels</source>
        <translation>Erregende Fläche: %1 Quadratpixel; hemmende Fläche: %2 Quadratpixel</translation>
    </message>
    <message>
        <source>position along the line (pixels)</source>
        <translation>Position entlang der Linie (Pixel)</translation>
    </message>
    <message>
        <source>Centre width: %1 pixels; surround extent: %2 pixels</source>
        <translation>Breite des Zentrums: %1 Pixel; Ausdehnung des Umfelds: %2 Pixel</translation>
    </message>
    <message>
        <source>Peak %1 at %2; trough %3 at %4</source>
        <translation>Maximum %1 bei %2; Minimum %3 bei %4</translation>
    </message>
    <message>
        <source>Crossings of the spontaneous activity: %1</source>
        <translation>Schnittpunkte mit der Spontanaktivität: %1</translation>
    </message>
    <message>
        <source>bar width (pixels)</source>
        <translation>Balkenbreite (Pixel)</translation>
    </message>
    <message>
        <source>Spatial-frequency tuning</source>
        <translation>Ortsfrequenz-Abstimmung</translation>
    </message>
    <message>
        <source>Preferred spatial frequency: %1 cycles per 100 pixels (bar width %2); peak %3</source>
        <translation>Bevorzugte Ortsfrequenz: %1 Perioden pro 100 Pixel (Balkenbreite %2); Maximum %3</translation>
    </message>
    <message>
        <source>Bandwidth at half height: %1 octaves; low-frequency attenuation: %2</source>
        <translation>Bandbreite auf halber Höhe: %1 Oktaven; Abschwächung tiefer Frequenzen: %2</translation>
    </message>
    <message>
        <source>Spontaneous activity: %1 %2; %3 of %4 steps computed</source>
        <translation>Spontanaktivität: %1 %2; %3 von %4 Schritten berechnet</translation>
    </message>
    <message>
        <source>Save picture...</source>
        <translation>Bild speichern...</translation>
    </message>
    <message>
        <source>Keep curve</source>
        <translation>Kurve merken</translation>
    </message>
    <message>
        <source>Clear kept</source>
        <translation>Alle löschen</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation>Bild kopieren</translation>
    </message>
    <message>
        <source>run %1: widths %2 to %3</source>
        <translation>Lauf %1: Breiten %2 bis %3</translation>
    </message>
    <message>
        <source>run %1: radius %2, step %3, %4°</source>
        <translation>Lauf %1: Radius %2, Schritt %3, %4°</translation>
    </message>
    <message>
        <source>Beside the marked map</source>
        <translation>Neben der markierten Karte</translation>
    </message>
    <message>
        <source>In a lesson, the automatic map beside the student&apos;s marks, at the same scale and orientation.</source>
        <translation>In einer Lektion die automatische Karte neben den Markierungen der Studierenden, im gleichen Maßstab und in gleicher Ausrichtung.</translation>
    </message>
    <message>
        <source>Save figure...</source>
        <translation>Abbildung speichern...</translation>
    </message>
    <message>
        <source>the mean over PSTH points %1 to %2</source>
        <translation>der Mittelwert über die PSTH-Punkte %1 bis %2</translation>
    </message>
    <message>
        <source>A disc of radius %1 at positions %2 to %3 in steps of %4 along the line at %5°; %6</source>
        <translation>Eine Scheibe mit Radius %1 an den Positionen %2 bis %3 in Schritten von %4 entlang der Linie bei %5°; %6</translation>
    </message>
    <message>
        <source>A disc of radius %1 on a grid of step %2 over the field&apos;s square; %3</source>
        <translation>Eine Scheibe mit Radius %1 auf einem Raster mit Schritt %2 über dem Quadrat des Felds; %3</translation>
    </message>
    <message>
        <source>A centred grating of %1 bar widths from %2 to %3 in logarithmic steps; %4</source>
        <translation>Ein zentriertes Gitter mit %1 Balkenbreiten von %2 bis %3 in logarithmischen Schritten; %4</translation>
    </message>
</context>
<context>
    <name>PsthTab</name>
    <message>
        <source>Peri-stimulus-time-histogram (PSTH)</source>
        <translation>Peristimulus-Zeithistogramm (PSTH)</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Spike frequency</source>
        <translation>Spikefrequenz</translation>
    </message>
    <message>
        <source>PSTH table</source>
        <translation>PSTH-Tabelle</translation>
    </message>
    <message>
        <source>The PSTH point by point: time and spike frequency.</source>
        <translation>Das PSTH Punkt für Punkt: Zeit und Spikefrequenz.</translation>
    </message>
    <message>
        <source>Fixed scale</source>
        <translation>Feste Skala</translation>
    </message>
    <message>
        <source>&lt;p&gt;Keeps the chart&apos;s value axis while you probe, so that the responses at different stimulus positions compare by eye. The axis grows only to show a response that would not fit.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Behält die Werteachse des Diagramms beim Abtasten bei, sodass sich die Antworten an verschiedenen Reizpositionen mit bloßem Auge vergleichen lassen. Die Achse wächst nur, um eine Antwort zu zeigen, die sonst nicht passen würde.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>QtDialogs</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Continue to go on working, or end the program.</source>
        <translation>Weiter, um weiterzuarbeiten, oder das Programm beenden.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>End program</source>
        <translation>Programm beenden</translation>
    </message>
    <message>
        <source>Confirm replace</source>
        <translation>Ersetzen bestätigen</translation>
    </message>
</context>
<context>
    <name>ReceptiveFieldTab</name>
    <message>
        <source>Receptive field</source>
        <translation>Rezeptives Feld</translation>
    </message>
</context>
<context>
    <name>Seeds</name>
    <message>
        <source>a whole number from 0 to 4294967295</source>
        <translation>eine ganze Zahl von 0 bis 4294967295</translation>
    </message>
</context>
<context>
    <name>SoundOutput</name>
    <message>
        <source>No sound: the desktop offers no sound output (no sound server or device).</source>
        <translation>Kein Ton: die Arbeitsumgebung bietet keine Tonausgabe (kein Tonserver oder -gerät).</translation>
    </message>
    <message>
        <source>No sound: the sound output takes no 16-bit mono at 48 kHz.</source>
        <translation>Kein Ton: die Tonausgabe nimmt kein 16-Bit-Mono bei 48 kHz an.</translation>
    </message>
    <message>
        <source>No sound: the sound server refused to play (error %1).</source>
        <translation>Kein Ton: der Tonserver hat die Wiedergabe verweigert (Fehler %1).</translation>
    </message>
</context>
<context>
    <name>SpikesPicture</name>
    <message>
        <source>Raster: %1 trials, seed %2, refractory period %3</source>
        <translation>Raster: %1 Durchgänge, Startwert %2, Refraktärzeit %3</translation>
    </message>
    <message>
        <source>trial</source>
        <translation>Durchgang</translation>
    </message>
    <message>
        <source>time from the signal&apos;s onset [time units]</source>
        <translation>Zeit ab Signalbeginn [Zeiteinheiten]</translation>
    </message>
    <message>
        <source>spikes per time unit</source>
        <translation>Spikes pro Zeiteinheit</translation>
    </message>
    <message>
        <source>counted, bins of %1</source>
        <translation>gezählt, Klassen von %1</translation>
    </message>
    <message>
        <source>rate, floored at 0</source>
        <translation>Rate, bei 0 begrenzt</translation>
    </message>
</context>
<context>
    <name>StimulusTab</name>
    <message>
        <source>Stimulus</source>
        <translation>Reiz</translation>
    </message>
    <message>
        <source>Stimulus type</source>
        <translation>Reizart</translation>
    </message>
    <message>
        <source>Circular stimulus</source>
        <translation>Kreisreiz</translation>
    </message>
    <message>
        <source>Grating stimulus</source>
        <translation>Gitterreiz</translation>
    </message>
    <message>
        <source>Inverted stimulus</source>
        <translation>Invertierter Reiz</translation>
    </message>
</context>
<context>
    <name>Tabs</name>
    <message>
        <source>Run experiment</source>
        <translation>Experiment starten</translation>
    </message>
    <message>
        <source>Stop experiment</source>
        <translation>Experiment anhalten</translation>
    </message>
    <message>
        <source>Reset circular experiment settings</source>
        <translation>Einstellungen des Kreisexperiments zurücksetzen</translation>
    </message>
    <message>
        <source>Keep curve</source>
        <translation>Kurve merken</translation>
    </message>
    <message>
        <source>Clear kept</source>
        <translation>Alle löschen</translation>
    </message>
    <message>
        <source>Calculate peri-stimulus-time-histogram (PSTH)</source>
        <translation>Peristimulus-Zeithistogramm (PSTH) berechnen</translation>
    </message>
    <message>
        <source>Reset PSTH settings</source>
        <translation>PSTH-Einstellungen zurücksetzen</translation>
    </message>
    <message>
        <source>Keep PSTH</source>
        <translation>PSTH merken</translation>
    </message>
    <message>
        <source>Create neuron</source>
        <translation>Neuron erzeugen</translation>
    </message>
    <message>
        <source>Reset neuron  settings</source>
        <translation>Neuroneinstellungen zurücksetzen</translation>
    </message>
    <message>
        <source>Create stimulus</source>
        <translation>Reiz erzeugen</translation>
    </message>
    <message>
        <source>Reset stimulus  settings</source>
        <translation>Reizeinstellungen zurücksetzen</translation>
    </message>
</context>
<context>
    <name>Tooltips</name>
    <message>
        <source>Type a value and press Enter; the next experiment uses it.</source>
        <translation>Wert eingeben und Eingabe drücken; das nächste Experiment verwendet ihn.</translation>
    </message>
    <message>
        <source>Type a value and press Enter to rebuild the receptive field.</source>
        <translation>Wert eingeben und Eingabe drücken, um das rezeptive Feld neu zu erzeugen.</translation>
    </message>
    <message>
        <source>Type a value and press Enter to rebuild the stimulus.</source>
        <translation>Wert eingeben und Eingabe drücken, um den Reiz neu zu erzeugen.</translation>
    </message>
    <message>
        <source>Type a value and press Enter to recompute the PSTH.</source>
        <translation>Wert eingeben und Eingabe drücken, um das PSTH neu zu berechnen.</translation>
    </message>
    <message>
        <source>Type a value and press Enter.</source>
        <translation>Wert eingeben und Eingabe drücken.</translation>
    </message>
    <message>
        <source>The edit takes no minus sign: set a negative value with the slider or by dragging the stimulus in the picture.</source>
        <translation>Das Eingabefeld nimmt kein Minuszeichen an: negative Werte mit dem Schieberegler oder durch Ziehen des Reizes im Bild einstellen.</translation>
    </message>
    <message>
        <source>The edit takes no minus sign: set a negative value with the slider.</source>
        <translation>Das Eingabefeld nimmt kein Minuszeichen an: negative Werte mit dem Schieberegler einstellen.</translation>
    </message>
    <message>
        <source>Drag the slider; the next experiment uses the new value.</source>
        <translation>Schieberegler ziehen; das nächste Experiment verwendet den neuen Wert.</translation>
    </message>
    <message>
        <source>Drag the slider; the receptive field is rebuilt when you let go.</source>
        <translation>Schieberegler ziehen; das rezeptive Feld wird beim Loslassen neu erzeugt.</translation>
    </message>
    <message>
        <source>Drag the slider to preview; the stimulus is rebuilt when you let go.</source>
        <translation>Schieberegler ziehen für eine Vorschau; der Reiz wird beim Loslassen neu erzeugt.</translation>
    </message>
    <message>
        <source>Drag the slider; the stimulus is rebuilt when you let go.</source>
        <translation>Schieberegler ziehen; der Reiz wird beim Loslassen neu erzeugt.</translation>
    </message>
    <message>
        <source>Drag the slider; the PSTH is recomputed when you let go.</source>
        <translation>Schieberegler ziehen; das PSTH wird beim Loslassen neu berechnet.</translation>
    </message>
    <message>
        <source>Drag the slider.</source>
        <translation>Schieberegler ziehen.</translation>
    </message>
    <message>
        <source>File: load and save parameters, save pictures and data. Edit: copy them to the clipboard. Help: about the program.</source>
        <translation>Datei: Parameter laden und speichern, Bilder und Daten speichern. Bearbeiten: sie in die Zwischenablage kopieren. Hilfe: über das Programm.</translation>
    </message>
    <message>
        <source>Each tab shows its own picture on the left. Ctrl+Tab moves to the next tab.</source>
        <translation>Jeder Reiter zeigt links sein eigenes Bild. Strg+Tab wechselt zum nächsten Reiter.</translation>
    </message>
    <message>
        <source>The neuron&apos;s receptive field: how the field is built from the dendrites.</source>
        <translation>Das rezeptive Feld des Neurons: wie das Feld aus den Dendriten entsteht.</translation>
    </message>
    <message>
        <source>The light stimulus shown to the neuron: a disc or a grating.</source>
        <translation>Der Lichtreiz für das Neuron: eine Scheibe oder ein Gitter.</translation>
    </message>
    <message>
        <source>The peri-stimulus time histogram: the neuron&apos;s spikes per time unit while the stimulus is on and after it is switched off.</source>
        <translation>Das Peristimulus-Zeithistogramm: die Spikes des Neurons pro Zeiteinheit, während der Reiz an ist und nachdem er abgeschaltet wurde.</translation>
    </message>
    <message>
        <source>About the program and where it keeps its settings.</source>
        <translation>Über das Programm und wo es seine Einstellungen speichert.</translation>
    </message>
    <message>
        <source>The kind of stimulus: a bright disc or a grating of bright bars.</source>
        <translation>Die Art des Reizes: eine helle Scheibe oder ein Gitter aus hellen Balken.</translation>
    </message>
    <message>
        <source>A bright disc of the given size at the given offset from the field centre.</source>
        <translation>Eine helle Scheibe der angegebenen Größe mit dem angegebenen Versatz zur Feldmitte.</translation>
    </message>
    <message>
        <source>Parallel bright bars, each twice the stimulus size wide, turned by the rotation angle.</source>
        <translation>Parallele helle Balken, jeder doppelt so breit wie die Reizgröße, um den Drehwinkel gedreht.</translation>
    </message>
    <message>
        <source>Swap light and dark: everything but the disc or the bars is lit.</source>
        <translation>Hell und dunkel tauschen: alles außer der Scheibe oder den Balken ist beleuchtet.</translation>
    </message>
    <message>
        <source>Put the receptive field&apos;s parameters back to their start values and rebuild it.</source>
        <translation>Die Parameter des rezeptiven Felds auf ihre Startwerte zurücksetzen und das Feld neu erzeugen.</translation>
    </message>
    <message>
        <source>Put the stimulus parameters back to their start values and rebuild it.</source>
        <translation>Die Reizparameter auf ihre Startwerte zurücksetzen und den Reiz neu erzeugen.</translation>
    </message>
    <message>
        <source>Put the spontaneous activity and the time scale back to their start values.</source>
        <translation>Spontanaktivität und Zeitskala auf ihre Startwerte zurücksetzen.</translation>
    </message>
    <message>
        <source>Put the averaged range of PSTH points back to its start values.</source>
        <translation>Den gemittelten Bereich der PSTH-Punkte auf seine Startwerte zurücksetzen.</translation>
    </message>
    <message>
        <source>Start the experiment: a centred disc from radius 0 (a grating from 1) up to one pixel less than the field radius, one PSTH per radius.</source>
        <translation>Das Experiment starten: eine zentrierte Scheibe von Radius 0 (ein Gitter ab 1) bis ein Pixel unter dem Feldradius, ein PSTH pro Radius.</translation>
    </message>
    <message>
        <source>Stop the experiment after the radius being computed; the radii computed so far are kept.</source>
        <translation>Das Experiment nach dem gerade berechneten Radius anhalten; die bisher berechneten Radien bleiben erhalten.</translation>
    </message>
    <message>
        <source>How far the running experiment has come.</source>
        <translation>Wie weit das laufende Experiment gekommen ist.</translation>
    </message>
    <message>
        <source>How far the running experiment has come, as a share of the field radius.</source>
        <translation>Wie weit das laufende Experiment gekommen ist, als Anteil am Feldradius.</translation>
    </message>
    <message>
        <source>The experiment averages the PSTH over the points from the first up to, but not including, the last.</source>
        <translation>Das Experiment mittelt das PSTH über die Punkte vom ersten bis ausschließlich zum letzten.</translation>
    </message>
    <message>
        <source>One row per PSTH point: the point number and the spikes per time unit at that point.</source>
        <translation>Eine Zeile pro PSTH-Punkt: die Punktnummer und die Spikes pro Zeiteinheit an diesem Punkt.</translation>
    </message>
    <message>
        <source>One row per stimulus radius in pixels: the mean spikes per time unit over the chosen range of PSTH points.</source>
        <translation>Eine Zeile pro Reizradius in Pixeln: die mittleren Spikes pro Zeiteinheit über den gewählten Bereich der PSTH-Punkte.</translation>
    </message>
    <message>
        <source>Keep this curve to compare with the next runs (Ctrl+K): it is drawn in colour under the current one and listed in a column of its own. Up to eight; a ninth replaces the oldest.</source>
        <translation>Diese Kurve zum Vergleich mit den nächsten Läufen merken (Strg+K): sie wird farbig unter der aktuellen gezeichnet und in einer eigenen Spalte aufgeführt. Bis zu acht; eine neunte ersetzt die älteste.</translation>
    </message>
    <message>
        <source>Remove every kept curve.</source>
        <translation>Alle gemerkten Kurven entfernen.</translation>
    </message>
    <message>
        <source>Keep this PSTH to compare with the next runs (Ctrl+K): it is drawn in colour over the bars and listed in a column of its own. Up to eight; a ninth replaces the oldest.</source>
        <translation>Dieses PSTH zum Vergleich mit den nächsten Läufen merken (Strg+K): es wird farbig über den Balken gezeichnet und in einer eigenen Spalte aufgeführt. Bis zu acht; ein neuntes ersetzt das älteste.</translation>
    </message>
    <message>
        <source>Remove every kept PSTH.</source>
        <translation>Alle gemerkten PSTH entfernen.</translation>
    </message>
    <message>
        <source>Which kept PSTH a ninth one replaced.</source>
        <translation>Welches gemerkte PSTH ein neuntes ersetzt hat.</translation>
    </message>
    <message>
        <source>What the colours in the pictures mean.</source>
        <translation>Was die Farben in den Bildern bedeuten.</translation>
    </message>
    <message>
        <source>The stimulus is drawn as a brightened area over the receptive field.</source>
        <translation>Der Reiz wird als aufgehellte Fläche über dem rezeptiven Feld gezeichnet.</translation>
    </message>
    <message>
        <source>In the PSTH picture, the bar colour shows whether the stimulus is on. Silver lines mark the switch-off and the end of the run.</source>
        <translation>Im PSTH-Bild zeigt die Balkenfarbe, ob der Reiz an ist. Silberne Linien markieren das Abschalten und das Ende des Laufs.</translation>
    </message>
    <message>
        <source>In the receptive-field picture, the colour shows how light at a point acts on the neuron.</source>
        <translation>Im Bild des rezeptiven Felds zeigt die Farbe, wie Licht an einem Punkt auf das Neuron wirkt.</translation>
    </message>
    <message>
        <source>%1 bars: points while the stimulus is on.</source>
        <translation>%1 Balken: Punkte, während der Reiz an ist.</translation>
    </message>
    <message>
        <source>%1 bars: points after the stimulus is switched off.</source>
        <translation>%1 Balken: Punkte, nachdem der Reiz abgeschaltet wurde.</translation>
    </message>
    <message>
        <source>%1: light here raises the neuron&apos;s firing (ON field).</source>
        <translation>%1: Licht hier steigert die Feuerrate des Neurons (ON-Feld).</translation>
    </message>
    <message>
        <source>%1: light here lowers the neuron&apos;s firing (OFF field).</source>
        <translation>%1: Licht hier senkt die Feuerrate des Neurons (OFF-Feld).</translation>
    </message>
    <message>
        <source>%1: the rim where the receptive field ends.</source>
        <translation>%1: der Rand, an dem das rezeptive Feld endet.</translation>
    </message>
    <message>
        <source>The stimulus, brightened over the receptive field. Drag inside the disc to move it; drag near its edge to change its size.</source>
        <translation>Der Reiz, aufgehellt über dem rezeptiven Feld. Innerhalb der Scheibe ziehen, um sie zu verschieben; nahe ihrem Rand ziehen, um ihre Größe zu ändern.</translation>
    </message>
    <message>
        <source>The PSTH: spikes per time unit against time. %1 bars while the stimulus is on, %2 after; silver lines mark the switch-off and the end of the run.</source>
        <translation>Das PSTH: Spikes pro Zeiteinheit über der Zeit. %1 Balken, während der Reiz an ist, danach %2; silberne Linien markieren das Abschalten und das Ende des Laufs.</translation>
    </message>
    <message>
        <source>The experiment: the mean spikes per time unit against the radius of the centred stimulus.</source>
        <translation>Das Experiment: die mittleren Spikes pro Zeiteinheit über dem Radius des zentrierten Reizes.</translation>
    </message>
    <message>
        <source>The receptive field: %1 ON field, %2 OFF field, %3 rim. Light on %1 raises the firing, light on %2 lowers it.</source>
        <translation>Das rezeptive Feld: ON-Feld %1, OFF-Feld %2, Rand %3. Licht auf %1 steigert die Feuerrate, Licht auf %2 senkt sie.</translation>
    </message>
    <message>
        <source>The experiment: a centred stimulus grows step by step, a disc by its radius or a grating by its half bar width, and the mean response is recorded for every step.</source>
        <translation>Das Experiment: ein zentrierter Reiz wächst Schritt für Schritt, eine Scheibe im Radius, ein Gitter in der halben Balkenbreite, und die mittlere Antwort wird für jeden Schritt aufgezeichnet.</translation>
    </message>
    <message>
        <source>Summarise the experiment&apos;s curve and every kept one: preferred radius, suppression indices, the sizes the papers report, and two fitted models, drawn over the picture in their own colours and dashes and named in the legend.</source>
        <translation>Die Kurve des Experiments und jede gemerkte zusammenfassen: bevorzugter Radius, Suppressionsindizes, die in der Literatur berichteten Größen und zwei angepasste Modelle, über dem Bild in eigenen Farben und Strichelungen gezeichnet und in der Legende benannt.</translation>
    </message>
    <message>
        <source>The preferred radius is where the curve peaks. Suppression index: (peak - response at the largest radius) / (peak - spontaneous activity); the floored index takes the rates at no less than 0, as a real neuron&apos;s are, and lies in 0 to 1. Diameters are twice the radius. The difference of Gaussians R0 + Kc(1 - exp(-(r/wc)²)) - Ks(1 - exp(-(r/ws)²)) and the ratio R0 + Kc(1 - exp(-(r/wc)²)) / (1 + Ks(1 - exp(-(r/ws)²))) integrate a Gaussian centre and surround over the disc, with Kc, Ks &gt;= 0, ws &gt;= wc and R0 held at the spontaneous activity. A fit on a bound, or with no finite best point, says why and is not drawn. The ± values are standard errors scaled by the misfit: the model neuron has no noise, so they tell how sharply the curve pins a parameter, not how a repeated measurement would scatter. The smaller AIC names the better model.</source>
        <translation>Der bevorzugte Radius ist dort, wo die Kurve ihr Maximum hat. Suppressionsindex: (Maximum - Antwort beim größten Radius) / (Maximum - Spontanaktivität); der begrenzte Index nimmt die Raten nicht unter 0 an, wie bei einem echten Neuron, und liegt zwischen 0 und 1. Durchmesser sind der doppelte Radius. Die Differenz von Gauß-Funktionen R0 + Kc(1 - exp(-(r/wc)²)) - Ks(1 - exp(-(r/ws)²)) und der Quotient R0 + Kc(1 - exp(-(r/wc)²)) / (1 + Ks(1 - exp(-(r/ws)²))) integrieren ein gaußförmiges Zentrum und Umfeld über die Scheibe, mit Kc, Ks &gt;= 0, ws &gt;= wc und R0 fest bei der Spontanaktivität. Eine Anpassung an einer Grenze oder ohne endlichen besten Punkt nennt den Grund und wird nicht gezeichnet. Die ±-Werte sind mit der Abweichung skalierte Standardfehler: das Modellneuron hat kein Rauschen, sie zeigen also, wie scharf die Kurve einen Parameter festlegt, nicht wie eine wiederholte Messung streuen würde. Das kleinere AIC benennt das bessere Modell.</translation>
    </message>
</context>
<context>
    <name>virelon::NumberEdit</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Alles auswählen</translation>
    </message>
</context>
<context>
    <name>virelon::ParameterControl</name>
    <message>
        <source>Please enter value from %1 to %2</source>
        <translation>Bitte einen Wert von %1 bis %2 eingeben</translation>
    </message>
</context>
<context>
    <name>virelon::SeedDialog</name>
    <message>
        <source>&amp;Seed:</source>
        <translation>&amp;Startwert:</translation>
    </message>
    <message>
        <source>Your &amp;name (optional):</source>
        <translation>Ihr &amp;Name (freiwillig):</translation>
    </message>
</context>
<context>
    <name>virelon::SpikesPage</name>
    <message>
        <source>Trials</source>
        <translation>Durchgänge</translation>
    </message>
    <message>
        <source>How many trials are drawn from the rate (1 to 500).</source>
        <translation>Wie viele Durchgänge aus der Rate gezogen werden (1 bis 500).</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>Startwert</translation>
    </message>
    <message>
        <source>The seed the trials are drawn from (0 to 4294967295): the same file, seed and settings give the same spikes in the window, in virelon-batch and on every machine.</source>
        <translation>Der Startwert, aus dem die Durchgänge gezogen werden (0 bis 4294967295): dieselbe Datei, derselbe Startwert und dieselben Einstellungen ergeben dieselben Spikes im Fenster, in virelon-batch und auf jedem Rechner.</translation>
    </message>
    <message>
        <source>New trials</source>
        <translation>Neue Durchgänge</translation>
    </message>
    <message>
        <source>Draws other trials: the next seed.</source>
        <translation>Zieht andere Durchgänge: der nächste Startwert.</translation>
    </message>
    <message>
        <source>Refractory period [time units]</source>
        <translation>Refraktärzeit [Zeiteinheiten]</translation>
    </message>
    <message>
        <source>After a spike the neuron cannot fire for this long (0: a Poisson process).</source>
        <translation>Nach einem Spike kann das Neuron so lange nicht feuern (0: ein Poisson-Prozess).</translation>
    </message>
    <message>
        <source>Bin width [time units]</source>
        <translation>Klassenbreite [Zeiteinheiten]</translation>
    </message>
    <message>
        <source>The width of the counted PSTH&apos;s bins.</source>
        <translation>Die Breite der Klassen des gezählten PSTH.</translation>
    </message>
    <message>
        <source>Save spike &amp;times...</source>
        <translation>Spike&amp;zeiten speichern...</translation>
    </message>
    <message>
        <source>Writes the Spikes tab&apos;s trials as CSV: one row per spike with its trial and time.</source>
        <translation>Schreibt die Durchgänge des Reiters Spikes als CSV: eine Zeile pro Spike mit Durchgang und Zeit.</translation>
    </message>
    <message>
        <source>Save &amp;counted PSTH...</source>
        <translation>&amp;Gezähltes PSTH speichern...</translation>
    </message>
    <message>
        <source>Writes the PSTH counted from the Spikes tab&apos;s trials as CSV, bin by bin.</source>
        <translation>Schreibt das aus den Durchgängen des Reiters Spikes gezählte PSTH als CSV, Klasse für Klasse.</translation>
    </message>
    <message>
        <source>Save spi&amp;kes image...</source>
        <translation>Spi&amp;kes-Bild speichern...</translation>
    </message>
    <message>
        <source>Writes the Spikes tab&apos;s picture, the raster and the counted PSTH, as a PNG, JPEG or BMP file.</source>
        <translation>Schreibt das Bild des Reiters Spikes, das Raster und das gezählte PSTH, als PNG-, JPEG- oder BMP-Datei.</translation>
    </message>
    <message>
        <source>Save spikes fi&amp;gure...</source>
        <translation>Spikes-Abbil&amp;dung speichern...</translation>
    </message>
    <message>
        <source>Writes the raster and the counted PSTH as a figure for a report: SVG, PDF or PNG.</source>
        <translation>Schreibt das Raster und das gezählte PSTH als Abbildung für einen Bericht: SVG, PDF oder PNG.</translation>
    </message>
    <message>
        <source>Copy spikes image to clipboard</source>
        <translation>Spikes-Bild in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Puts the Spikes tab&apos;s picture on the clipboard as an image.</source>
        <translation>Legt das Bild des Reiters Spikes als Bild in die Zwischenablage.</translation>
    </message>
    <message>
        <source>Copy spike times to clipboard</source>
        <translation>Spikezeiten in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Puts the Spikes tab&apos;s trials on the clipboard as CSV.</source>
        <translation>Legt die Durchgänge des Reiters Spikes als CSV in die Zwischenablage.</translation>
    </message>
    <message>
        <source>Spike trains</source>
        <translation>Spikefolgen</translation>
    </message>
    <message>
        <source>Shows the Spikes tab: trials drawn from the PSTH, their raster and counted PSTH, and their sound.</source>
        <translation>Zeigt den Reiter Spikes: aus dem PSTH gezogene Durchgänge, ihr Raster und gezähltes PSTH und ihren Klang.</translation>
    </message>
    <message>
        <source>Spikes</source>
        <translation>Spikes</translation>
    </message>
    <message>
        <source>%1 spikes in %2 trials, %3 per trial on average, seed %4.</source>
        <translation>%1 Spikes in %2 Durchgängen, im Mittel %3 pro Durchgang, Startwert %4.</translation>
    </message>
    <message>
        <source>The PSTH falls below zero at some points: the rate is floored at zero there, and the neuron does not fire.</source>
        <translation>Das PSTH fällt an einigen Punkten unter null: dort wird die Rate bei null begrenzt, und das Neuron feuert nicht.</translation>
    </message>
    <message>
        <source>The rate is the PSTH; where it were below zero, the neuron would not fire.</source>
        <translation>Die Rate ist das PSTH; wo es unter null läge, würde das Neuron nicht feuern.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a seed: %2.</source>
        <translation>„%1“ ist kein Startwert: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a refractory period: a number of time units, 0 or more.</source>
        <translation>„%1“ ist keine Refraktärzeit: eine Anzahl Zeiteinheiten, 0 oder mehr.</translation>
    </message>
    <message>
        <source>There are no trials yet. Show the Spikes tab to draw them.</source>
        <translation>Es gibt noch keine Durchgänge. Zeigen Sie den Reiter Spikes, um sie zu ziehen.</translation>
    </message>
    <message>
        <source>Spike raster and counted PSTH</source>
        <translation>Spike-Raster und gezähltes PSTH</translation>
    </message>
    <message>
        <source>%1 trials drawn from the PSTH as the rate (floored at zero), seed %2; %3</source>
        <translation>%1 aus dem PSTH als Rate gezogene Durchgänge (bei null begrenzt), Startwert %2; %3</translation>
    </message>
    <message>
        <source>Spikes: no trials drawn yet</source>
        <translation>Spikes: noch keine Durchgänge gezogen</translation>
    </message>
    <message>
        <source>Spikes: raster of %1 trials, seed %2, %3 spikes; counted PSTH in bins of %4 time units, highest %5 spikes per time unit from %6 to %7</source>
        <translation>Spikes: Raster aus %1 Durchgängen, Startwert %2, %3 Spikes; gezähltes PSTH in Klassen von %4 Zeiteinheiten, höchstens %5 Spikes pro Zeiteinheit von %6 bis %7</translation>
    </message>
    <message>
        <source>The value %1=%2 in the section [Spikes] of the settings file cannot be used; %3 is used instead.</source>
        <translation>Der Wert %1=%2 im Abschnitt [Spikes] der Einstellungsdatei ist nicht verwendbar; stattdessen gilt %3.</translation>
    </message>
    <message>
        <source>A bin width of %1 time units would give more than %2 bins at this time scale; the counted PSTH takes bins of %3 time units instead.</source>
        <translation>Eine Klassenbreite von %1 Zeiteinheiten ergäbe bei dieser Zeitskala mehr als %2 Klassen; das gezählte PSTH verwendet stattdessen Klassen von %3 Zeiteinheiten.</translation>
    </message>
</context>
<context>
    <name>virelon::SpikesSound</name>
    <message>
        <source>Sound</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>A click per spike through the desktop&apos;s sound: &quot;Play trials&quot; plays the raster; on the Stimulus tab the sound follows the stimulus as it moves.</source>
        <translation>Ein Klick pro Spike über den Ton der Arbeitsumgebung: „Abspielen“ spielt das Raster; auf dem Reiter Reiz folgt der Ton dem Reiz, während er sich bewegt.</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>Speed [time units per second]</source>
        <translation>Geschwindigkeit [Zeiteinheiten/s]</translation>
    </message>
    <message>
        <source>How many time units of the trials sound in one second, for &quot;Play trials&quot; and the live sound alike.</source>
        <translation>Wie viele Zeiteinheiten der Durchgänge in einer Sekunde erklingen, für „Abspielen“ wie für den Live-Ton.</translation>
    </message>
    <message>
        <source>Play trials</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Plays the trials one after the other, a cursor moving over the raster.</source>
        <translation>Spielt die Durchgänge nacheinander ab, ein Cursor läuft über das Raster.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a speed: a number of time units per second above 0 and up to %2.</source>
        <translation>„%1“ ist keine Geschwindigkeit: eine Zahl von Zeiteinheiten pro Sekunde über 0 und bis %2.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Anhalten</translation>
    </message>
    <message>
        <source>Playing %1 trials at %2 time units per second: %3 s.</source>
        <translation>Spielt %1 Durchgänge mit %2 Zeiteinheiten pro Sekunde: %3 s.</translation>
    </message>
</context>
<context>
    <name>virelon::TVirelonMainForm</name>
    <message>
        <source>%1 slider</source>
        <translation>Schieberegler %1</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Reiter</translation>
    </message>
    <message>
        <source>Error: stimulus does not cover the receptive field of neuron.<byte value="xd"/>
Please create new stimulus which covers the receptive field of neuron.</source>
        <translation>Fehler: der Reiz bedeckt das rezeptive Feld des Neurons nicht.<byte value="xd"/>
Bitte einen neuen Reiz erzeugen, der das rezeptive Feld des Neurons bedeckt.</translation>
    </message>
    <message>
        <source>Loading... Virelon</source>
        <translation>Wird geladen... Virelon</translation>
    </message>
    <message>
        <source>Virelon</source>
        <translation>Virelon</translation>
    </message>
    <message>
        <source>There is no experiment data yet. Run the experiment first.</source>
        <translation>Es gibt noch keine Experimentdaten. Führen Sie zuerst das Experiment durch.</translation>
    </message>
    <message>
        <source>Load neuron parameters of “%1”</source>
        <translation>Neuronenparameter von „%1“ laden</translation>
    </message>
    <message>
        <source>Parameter #1</source>
        <translation>Parameter #1</translation>
    </message>
    <message>
        <source>Parameter #2</source>
        <translation>Parameter #2</translation>
    </message>
    <message>
        <source>The presentation size of %1 % takes effect when Virelon is started again.</source>
        <translation>Die Darstellungsgröße von %1 % wird beim nächsten Start von Virelon wirksam.</translation>
    </message>
    <message>
        <source>There is no picture to draw as a figure. Show one of the picture tabs first.</source>
        <translation>Es gibt kein Bild für eine Abbildung. Zeigen Sie zuerst einen der Bildreiter.</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Load neuron parameters</source>
        <translation>Neuronenparameter laden</translation>
    </message>
    <message>
        <source>Save neuron parameters</source>
        <translation>Neuronenparameter speichern</translation>
    </message>
    <message>
        <source>Save neuron receptive field image</source>
        <translation>Bild des rezeptiven Felds speichern</translation>
    </message>
    <message>
        <source>Save stimulus image</source>
        <translation>Reizbild speichern</translation>
    </message>
    <message>
        <source>Save PSTH image</source>
        <translation>PSTH-Bild speichern</translation>
    </message>
    <message>
        <source>Save PSTH data</source>
        <translation>PSTH-Daten speichern</translation>
    </message>
    <message>
        <source>Save experiment data</source>
        <translation>Experimentdaten speichern</translation>
    </message>
    <message>
        <source>Save e&amp;xperiment image</source>
        <translation>E&amp;xperimentbild speichern</translation>
    </message>
    <message>
        <source>Writes the experiment picture, the curve of the last sweep, as a PNG, JPEG or BMP file.</source>
        <translation>Schreibt das Experimentbild, die Kurve des letzten Durchlaufs, als PNG-, JPEG- oder BMP-Datei.</translation>
    </message>
    <message>
        <source>Save &amp;figure...</source>
        <translation>&amp;Abbildung speichern...</translation>
    </message>
    <message>
        <source>Writes the picture of the tab now shown as a figure for a report, with axis titles, units, a legend and the changed parameters: SVG, PDF or PNG.</source>
        <translation>Schreibt das Bild des gezeigten Reiters als Abbildung für einen Bericht, mit Achsentiteln, Einheiten, Legende und den geänderten Parametern: SVG, PDF oder PNG.</translation>
    </message>
    <message>
        <source>Save lab &amp;report...</source>
        <translation>Praktikums&amp;bericht speichern...</translation>
    </message>
    <message>
        <source>Writes one PDF with the date, all parameters, the four pictures, the PSTH and experiment figures, the derived values and the experiment table.</source>
        <translation>Schreibt ein PDF mit Datum, allen Parametern, den vier Bildern, den Abbildungen von PSTH und Experiment, den abgeleiteten Werten und der Experimenttabelle.</translation>
    </message>
    <message>
        <source>Open &amp;lesson...</source>
        <translation>&amp;Lektion öffnen...</translation>
    </message>
    <message>
        <source>Opens a lesson file: its neuron, with the parts the teacher hid or locked, and its instructions.</source>
        <translation>Öffnet eine Lektionsdatei: ihr Neuron, mit den Teilen, die die Lehrkraft verborgen oder gesperrt hat, und ihre Anleitung.</translation>
    </message>
    <message>
        <source>Close lesso&amp;n</source>
        <translation>Lektion schlie&amp;ßen</translation>
    </message>
    <message>
        <source>Ends the lesson and puts back the parameters the window had before it.</source>
        <translation>Beendet die Lektion und stellt die Parameter wieder her, die das Fenster vorher hatte.</translation>
    </message>
    <message>
        <source>Save &amp;map...</source>
        <translation>&amp;Karte speichern...</translation>
    </message>
    <message>
        <source>Writes the ON and OFF marks of the receptive-field map, and the score after a reveal, as a text file.</source>
        <translation>Schreibt die ON- und OFF-Markierungen der Karte des rezeptiven Felds und nach dem Aufdecken die Bewertung als Textdatei.</translation>
    </message>
    <message>
        <source>Re&amp;veal field</source>
        <translation>Feld auf&amp;decken</translation>
    </message>
    <message>
        <source>Shows the lesson&apos;s true receptive field under the marks, each drawn right or wrong, with a score.</source>
        <translation>Zeigt das wahre rezeptive Feld der Lektion unter den Markierungen, jede als richtig oder falsch gezeichnet, mit einer Bewertung.</translation>
    </message>
    <message>
        <source>Save &amp;as lesson...</source>
        <translation>Als Lektion spei&amp;chern...</translation>
    </message>
    <message>
        <source>Writes the neuron&apos;s parameters as a lesson file, with the title, instructions, hidden and locked parameters and a neuron of each student&apos;s own, as a small dialog sets them.</source>
        <translation>Schreibt die Parameter des Neurons als Lektionsdatei, mit Titel, Anleitung, verborgenen und gesperrten Parametern und einem eigenen Neuron für alle Studierenden, wie ein kleiner Dialog sie festlegt.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Copy neuron receptive field image to clipboard</source>
        <translation>Bild des rezeptiven Felds in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Copy stimulus image to clipboard</source>
        <translation>Reizbild in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Copy PSTH image to clipboard</source>
        <translation>PSTH-Bild in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Copy PSTH data to clipboard</source>
        <translation>PSTH-Daten in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Copy experiment data to clipboard</source>
        <translation>Experimentdaten in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Copy experiment &amp;image to clipboard</source>
        <translation>Experiment&amp;bild in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Puts the experiment picture on the clipboard as an image.</source>
        <translation>Legt das Experimentbild als Bild in die Zwischenablage.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Colour-blind safe colours</source>
        <translation>Farben für Farbenblinde</translation>
    </message>
    <message>
        <source>Presentation size</source>
        <translation>Darstellungsgröße</translation>
    </message>
    <message>
        <source>This run is not kept: %1.</source>
        <translation>Dieser Lauf wird nicht gemerkt: %1.</translation>
    </message>
    <message>
        <source>Stop the experiment before opening a lesson.</source>
        <translation>Halten Sie das Experiment an, bevor Sie eine Lektion öffnen.</translation>
    </message>
    <message>
        <source>%1 - Virelon lesson</source>
        <translation>%1 - Virelon-Lektion</translation>
    </message>
    <message>
        <source>Stop the experiment before closing the lesson.</source>
        <translation>Halten Sie das Experiment an, bevor Sie die Lektion schließen.</translation>
    </message>
    <message>
        <source>The open lesson: its title and instructions, and the score once the field has been revealed. &quot;Close lesson&quot; in the File menu ends it.</source>
        <translation>Die offene Lektion: Titel und Anleitung und nach dem Aufdecken des Felds die Bewertung. „Lektion schließen“ im Menü Datei beendet sie.</translation>
    </message>
    <message>
        <source>E&amp;xperiment</source>
        <translation>E&amp;xperiment</translation>
    </message>
    <message>
        <source>Run experiment</source>
        <translation>Experiment starten</translation>
    </message>
    <message>
        <source>Stop experiment</source>
        <translation>Experiment anhalten</translation>
    </message>
    <message>
        <source>Show analysis</source>
        <translation>Analyse zeigen</translation>
    </message>
    <message>
        <source>Profile, map and frequency...</source>
        <translation>Profil, Karte und Frequenz...</translation>
    </message>
    <message>
        <source>&quot;Fit to screen&quot; shows the window at %1 % on this screen when Virelon is started again.</source>
        <translation>„An Bildschirm anpassen“ zeigt das Fenster auf diesem Bildschirm beim nächsten Start von Virelon mit %1 %.</translation>
    </message>
    <message>
        <source>Fit to screen</source>
        <translation>An Bildschirm anpassen</translation>
    </message>
    <message>
        <source>This lesson gives each student a neuron of their own. Type your seed (%1):</source>
        <translation>Diese Lektion gibt allen Studierenden ein eigenes Neuron. Geben Sie Ihren Startwert ein (%1):</translation>
    </message>
</context>
</TS>
