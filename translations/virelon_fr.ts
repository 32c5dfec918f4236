<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AboutTab</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>About Virelon</source>
        <translation>À propos de Virelon</translation>
    </message>
    <message>
        <source>Virelon v. %1</source>
        <translation>Virelon v. %1</translation>
    </message>
    <message>
        <source>A teaching tool for students, teachers and scientists of neuroscience, biophysics, biomedical engineering and artificial intelligence.</source>
        <translation>Un outil pédagogique pour les étudiants, les enseignants et les chercheurs en neurosciences, biophysique, génie biomédical et intelligence artificielle.</translation>
    </message>
    <message>
        <source>Virelon simulates the following features of real biological neuron:</source>
        <translation>Virelon simule les propriétés suivantes d&apos;un vrai neurone biologique :</translation>
    </message>
    <message>
        <source>1) antagonistic Receptive Fields (RF)</source>
        <translation>1) champs récepteurs (CR) antagonistes</translation>
    </message>
    <message>
        <source>2) Peristimulus Time Histogram (PSTH output signal).</source>
        <translation>2) histogramme péri-stimulus (PSTH, signal de sortie).</translation>
    </message>
    <message>
        <source>Full description is available at the address:</source>
        <translation>La description complète se trouve à l&apos;adresse :</translation>
    </message>
    <message>
        <source>Last updated: 2021-06-27</source>
        <translation>Dernière mise à jour : 2021-06-27</translation>
    </message>
    <message>
        <source>A description of the neuron model behind the receptive field and the PSTH is available at the address:</source>
        <translation>Une description du modèle de neurone derrière le champ récepteur et le PSTH se trouve à l&apos;adresse :</translation>
    </message>
    <message>
        <source>INI file location:</source>
        <translation>Emplacement du fichier INI :</translation>
    </message>
</context>
<context>
    <name>Accessibility</name>
    <message>
        <source>Receptive field: not built yet</source>
        <translation>Champ récepteur : pas encore construit</translation>
    </message>
    <message>
        <source>Receptive field: no response, field radius %1</source>
        <translation>Champ récepteur : aucune réponse, rayon du champ %1</translation>
    </message>
    <message>
        <source>Receptive field: %1 field to radius %2</source>
        <translation>Champ récepteur : champ %1 jusqu&apos;au rayon %2</translation>
    </message>
    <message>
        <source>Receptive field: %1 centre to radius %2, %3 surround to radius %4</source>
        <translation>Champ récepteur : centre %1 jusqu&apos;au rayon %2, pourtour %3 jusqu&apos;au rayon %4</translation>
    </message>
    <message>
        <source>Stimulus: not built yet</source>
        <translation>Stimulus : pas encore construit</translation>
    </message>
    <message>
        <source>, inverted</source>
        <translation>, inversé</translation>
    </message>
    <message>
        <source>Stimulus: disc of radius %1 at X offset %2, Y offset %3 over the receptive field%4</source>
        <translation>Stimulus : disque de rayon %1 au décalage X %2, décalage Y %3 sur le champ récepteur%4</translation>
    </message>
    <message>
        <source>Stimulus: grating of bars %1 pixels wide, turned by %2 degrees, over the receptive field%3</source>
        <translation>Stimulus : réseau de barres de %1 pixels de large, tourné de %2 degrés, sur le champ récepteur%3</translation>
    </message>
    <message>
        <source>PSTH: not computed yet</source>
        <translation>PSTH : pas encore calculé</translation>
    </message>
    <message>
        <source>PSTH: peak %1 at point %2; the stimulus is on until point %3, the run ends at point %4</source>
        <translation>PSTH : pic %1 au point %2 ; le stimulus est allumé jusqu&apos;au point %3, l&apos;enregistrement se termine au point %4</translation>
    </message>
    <message>
        <source>Experiment: not run yet</source>
        <translation>Expérience : pas encore lancée</translation>
    </message>
    <message>
        <source>Experiment: average spike frequency for stimulus radii %1 to %2; highest %3 at radius %4</source>
        <translation>Expérience : fréquence de décharge moyenne pour les rayons du stimulus de %1 à %2 ; maximum %3 au rayon %4</translation>
    </message>
    <message>
        <source>; kept for comparison: </source>
        <translation>; conservés pour comparaison : </translation>
    </message>
    <message>
        <source>Receptive field: hidden until the reveal, field radius %1</source>
        <translation>Champ récepteur : caché jusqu&apos;à la révélation, rayon du champ %1</translation>
    </message>
</context>
<context>
    <name>Analysis</name>
    <message>
        <source>a grating fills the field at every step: the disc models do not apply</source>
        <translation>un réseau remplit le champ à chaque pas : les modèles du disque ne s&apos;appliquent pas</translation>
    </message>
    <message>
        <source>an inverted stimulus darkens a disc in a lit field: the disc models do not apply</source>
        <translation>un stimulus inversé assombrit un disque dans un champ éclairé : les modèles du disque ne s&apos;appliquent pas</translation>
    </message>
    <message>
        <source>the curve does not determine it</source>
        <translation>la courbe ne le détermine pas</translation>
    </message>
    <message>
        <source>converged</source>
        <translation>convergé</translation>
    </message>
    <message>
        <source>the range ends before the last signal has arrived: the curve shows only the rising response</source>
        <translation>la plage se termine avant l&apos;arrivée du dernier signal : la courbe ne montre que la réponse montante</translation>
    </message>
    <message>
        <source>the model matches the curve exactly</source>
        <translation>le modèle épouse exactement la courbe</translation>
    </message>
    <message>
        <source>a residual is not a finite number</source>
        <translation>un résidu n&apos;est pas un nombre fini</translation>
    </message>
    <message>
        <source>a value of the curve is not a finite number</source>
        <translation>une valeur de la courbe n&apos;est pas un nombre fini</translation>
    </message>
    <message>
        <source>no finite best fit: centre and surround are not separable in this curve (the fit improves as ws approaches wc with Kc and Ks growing without bound)</source>
        <translation>pas de meilleur ajustement fini : centre et pourtour ne sont pas séparables dans cette courbe (l&apos;ajustement s&apos;améliore quand ws approche wc avec Kc et Ks croissant sans limite)</translation>
    </message>
    <message>
        <source>no finite best fit: a Gaussian wider than the swept radii can show (its width and gain grow without bound)</source>
        <translation>pas de meilleur ajustement fini : une gaussienne plus large que ce que les rayons balayés peuvent montrer (sa largeur et son gain croissent sans limite)</translation>
    </message>
    <message>
        <source>the centre is narrower than one radius step, so its width is not determined</source>
        <translation>le centre est plus étroit qu&apos;un pas de rayon, sa largeur n&apos;est donc pas déterminée</translation>
    </message>
    <message>
        <source>a response is not a finite number</source>
        <translation>une réponse n&apos;est pas un nombre fini</translation>
    </message>
    <message>
        <source>the curve is flat</source>
        <translation>la courbe est plate</translation>
    </message>
    <message>
        <source>the curve never rises above the spontaneous activity</source>
        <translation>la courbe ne dépasse jamais l&apos;activité spontanée</translation>
    </message>
    <message>
        <source>the peak rate is not above zero</source>
        <translation>le taux maximal n&apos;est pas supérieur à zéro</translation>
    </message>
    <message>
        <source>the curve does not fall after its peak</source>
        <translation>la courbe ne descend pas après son pic</translation>
    </message>
    <message>
        <source>a grating sweep varies the bar width, not a disc&apos;s diameter</source>
        <translation>un balayage de réseau fait varier la largeur des barres, pas le diamètre d&apos;un disque</translation>
    </message>
    <message>
        <source>not a grating sweep</source>
        <translation>pas un balayage de réseau</translation>
    </message>
    <message>
        <source>difference of Gaussians</source>
        <translation>différence de gaussiennes</translation>
    </message>
    <message>
        <source>ratio of Gaussians</source>
        <translation>rapport de gaussiennes</translation>
    </message>
    <message>
        <source>fewer than %1 radii computed</source>
        <translation>moins de %1 rayons calculés</translation>
    </message>
    <message>
        <source>fewer than %1 radii to fit</source>
        <translation>moins de %1 rayons pour l&apos;ajustement</translation>
    </message>
    <message>
        <source>the range ends at time %1, before the last arrival at %2: the curve shows only the rising response</source>
        <translation>la plage se termine au temps %1, avant la dernière arrivée à %2 : la courbe ne montre que la réponse montante</translation>
    </message>
    <message>
        <source>%1 (approached in a limit, no finite best fit)</source>
        <translation>%1 (approché à la limite, pas de meilleur ajustement fini)</translation>
    </message>
    <message>
        <source>within the constraints the best description is no response at all (Kc = 0)</source>
        <translation>dans les contraintes, la meilleure description est l&apos;absence de toute réponse (Kc = 0)</translation>
    </message>
    <message>
        <source>no surround in this curve (Ks = 0)</source>
        <translation>pas de pourtour dans cette courbe (Ks = 0)</translation>
    </message>
    <message>
        <source>no centre in this curve (Kc = 0)</source>
        <translation>pas de centre dans cette courbe (Kc = 0)</translation>
    </message>
    <message>
        <source>the surround is no wider than the centre (ws = wc)</source>
        <translation>le pourtour n&apos;est pas plus large que le centre (ws = wc)</translation>
    </message>
    <message>
        <source>no finite best fit: the divisive surround&apos;s gain grows without bound</source>
        <translation>pas de meilleur ajustement fini : le gain du pourtour divisif croît sans limite</translation>
    </message>
</context>
<context>
    <name>AnalysisPanel</name>
    <message>
        <source>Preferred radius</source>
        <translation>Rayon préféré</translation>
    </message>
    <message>
        <source>Peak response</source>
        <translation>Réponse maximale</translation>
    </message>
    <message>
        <source>Largest-radius response</source>
        <translation>Réponse au plus grand rayon</translation>
    </message>
    <message>
        <source>Suppression index</source>
        <translation>Indice de suppression</translation>
    </message>
    <message>
        <source>Suppression index of rates floored at 0</source>
        <translation>Indice de suppression des taux bornés à 0</translation>
    </message>
    <message>
        <source>Radius at 95 % of peak</source>
        <translation>Rayon à 95 % du pic</translation>
    </message>
    <message>
        <source>Summation field diameter (GSF)</source>
        <translation>Diamètre du champ de sommation (GSF)</translation>
    </message>
    <message>
        <source>Surround suppression diameter</source>
        <translation>Diamètre de suppression du pourtour</translation>
    </message>
    <message>
        <source>Preferred bar width</source>
        <translation>Largeur de barre préférée</translation>
    </message>
    <message>
        <source>Bar width at 95 % of peak</source>
        <translation>Largeur de barre à 95 % du pic</translation>
    </message>
    <message>
        <source>Difference of Gaussians</source>
        <translation>Différence de gaussiennes</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Ajustement</translation>
    </message>
    <message>
        <source>R0 (held)</source>
        <translation>R0 (fixé)</translation>
    </message>
    <message>
        <source>Centre extent 2wc</source>
        <translation>Étendue du centre 2wc</translation>
    </message>
    <message>
        <source>Surround extent 2ws</source>
        <translation>Étendue du pourtour 2ws</translation>
    </message>
    <message>
        <source>Ratio of Gaussians</source>
        <translation>Rapport de gaussiennes</translation>
    </message>
    <message>
        <source>Better model (smaller AIC)</source>
        <translation>Meilleur modèle (AIC plus petit)</translation>
    </message>
    <message>
        <source>undefined</source>
        <translation>indéfini</translation>
    </message>
    <message>
        <source>on a bound</source>
        <translation>sur une borne</translation>
    </message>
    <message>
        <source>&lt;div&gt;Undefined: %1.&lt;/div&gt;</source>
        <translation>&lt;div&gt;Indéfini : %1.&lt;/div&gt;</translation>
    </message>
    <message>
        <source>&lt;div&gt;Note: %1.&lt;/div&gt;</source>
        <translation>&lt;div&gt;Remarque : %1.&lt;/div&gt;</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Division par zéro en virgule flottante</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Opération en virgule flottante invalide</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is an invalid float</source>
        <translation>« %1 » n&apos;est pas un nombre à virgule valide</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is an invalid integer</source>
        <translation>« %1 » n&apos;est pas un entier valide</translation>
    </message>
    <message>
        <source>Unable to create file &quot;%1&quot;: %2</source>
        <translation>Impossible de créer le fichier « %1 » : %2</translation>
    </message>
    <message>
        <source>Unable to read file &quot;%1&quot;: %2</source>
        <translation>Impossible de lire le fichier « %1 » : %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no neuron parameters; nothing was loaded.</source>
        <translation>« %1 » ne contient aucun paramètre de neurone ; rien n&apos;a été chargé.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; cannot be read: %2. Virelon starts with its default settings and leaves that file as it is.</source>
        <translation>Le fichier de réglages « %1 » ne peut pas être lu : %2. Virelon démarre avec ses réglages par défaut et laisse ce fichier tel quel.</translation>
    </message>
    <message>
        <source>Disk Full</source>
        <translation>Disque plein</translation>
    </message>
</context>
<context>
    <name>ExperimentTab</name>
    <message>
        <source>Circular stimulus of variable radius experiment</source>
        <translation>Expérience : stimulus circulaire de rayon variable</translation>
    </message>
    <message>
        <source>Radius of stimulus</source>
        <translation>Rayon du stimulus</translation>
    </message>
    <message>
        <source>Average spike frequency</source>
        <translation>Fréquence de décharge moyenne</translation>
    </message>
    <message>
        <source>Experiment table</source>
        <translation>Tableau de l&apos;expérience</translation>
    </message>
    <message>
        <source>The experiment radius by radius: stimulus radius and average spike frequency.</source>
        <translation>L&apos;expérience rayon par rayon : rayon du stimulus et fréquence de décharge moyenne.</translation>
    </message>
    <message>
        <source>Range of PSTH output for calculation of average spike frequency</source>
        <translation>Plage du PSTH pour la fréquence de décharge moyenne</translation>
    </message>
    <message>
        <source>Experiment progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>Show analysis</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>Analysis of the experiment</source>
        <translation>Analyse de l&apos;expérience</translation>
    </message>
    <message>
        <source>The analysis follows when the experiment has run.</source>
        <translation>L&apos;analyse suit quand l&apos;expérience a été lancée.</translation>
    </message>
    <message>
        <source>Current run</source>
        <translation>Essai actuel</translation>
    </message>
</context>
<context>
    <name>Figure</name>
    <message>
        <source>PSTH points %1 to %2</source>
        <translation>points du PSTH %1 à %2</translation>
    </message>
    <message>
        <source>All parameters at their defaults.</source>
        <translation>Tous les paramètres à leurs valeurs par défaut.</translation>
    </message>
    <message>
        <source>Parameters changed from the defaults: </source>
        <translation>Paramètres modifiés par rapport aux valeurs par défaut : </translation>
    </message>
    <message>
        <source>current run, </source>
        <translation>essai actuel, </translation>
    </message>
    <message>
        <source>signal on</source>
        <translation>signal allumé</translation>
    </message>
    <message>
        <source>signal off</source>
        <translation>signal éteint</translation>
    </message>
    <message>
        <source>averaging range of the experiment, </source>
        <translation>plage moyennée de l&apos;expérience, </translation>
    </message>
    <message>
        <source>current run: </source>
        <translation>essai actuel : </translation>
    </message>
    <message>
        <source>mean spike frequency over </source>
        <translation>fréquence de décharge moyenne sur </translation>
    </message>
    <message>
        <source>spontaneous activity</source>
        <translation>activité spontanée</translation>
    </message>
    <message>
        <source>Receptive field (radius %1 pixels)</source>
        <translation>Champ récepteur (rayon %1 pixels)</translation>
    </message>
    <message>
        <source>Stimulus over the receptive field</source>
        <translation>Stimulus sur le champ récepteur</translation>
    </message>
    <message>
        <source>Peri-stimulus time histogram</source>
        <translation>Histogramme péri-stimulus</translation>
    </message>
    <message>
        <source>Variable-radius experiment: mean spike frequency over %1 against the radius of a centred stimulus</source>
        <translation>Expérience à rayon variable : fréquence de décharge moyenne sur %1 en fonction du rayon d&apos;un stimulus centré</translation>
    </message>
    <message>
        <source>time (time units; one PSTH point every %1)</source>
        <translation>temps (unités de temps ; un point du PSTH tous les %1)</translation>
    </message>
    <message>
        <source>spike frequency (spikes per time unit)</source>
        <translation>fréquence de décharge (potentiels d&apos;action par unité de temps)</translation>
    </message>
    <message>
        <source>No sweep has been run yet.</source>
        <translation>Aucun balayage n&apos;a encore été lancé.</translation>
    </message>
    <message>
        <source>radius of the stimulus (pixels)</source>
        <translation>rayon du stimulus (pixels)</translation>
    </message>
    <message>
        <source>mean spike frequency (spikes per time unit)</source>
        <translation>fréquence de décharge moyenne (potentiels d&apos;action par unité de temps)</translation>
    </message>
    <message>
        <source>100 field pixels (the picture is %1 x %2 pixels)</source>
        <translation>100 pixels du champ (l&apos;image fait %1 x %2 pixels)</translation>
    </message>
    <message>
        <source>ON field: light raises the firing</source>
        <translation>champ ON : la lumière augmente la décharge</translation>
    </message>
    <message>
        <source>OFF field: light lowers the firing</source>
        <translation>champ OFF : la lumière diminue la décharge</translation>
    </message>
    <message>
        <source>rim: the field ends</source>
        <translation>bord : le champ se termine</translation>
    </message>
    <message>
        <source>brightened: under the stimulus</source>
        <translation>éclairci : sous le stimulus</translation>
    </message>
    <message>
        <source>Field centre at pixel (250, 250); the soma lies %1 pixels beneath it.</source>
        <translation>Centre du champ au pixel (250, 250) ; le soma se trouve %1 pixels en dessous.</translation>
    </message>
    <message>
        <source>Hidden by the lesson: %1.</source>
        <translation>Cachés par la leçon : %1.</translation>
    </message>
    <message>
        <source>All other parameters at their defaults.</source>
        <translation>Tous les autres paramètres à leurs valeurs par défaut.</translation>
    </message>
    <message>
        <source>the field: hidden until the reveal</source>
        <translation>le champ : caché jusqu&apos;à la révélation</translation>
    </message>
</context>
<context>
    <name>FileFilters</name>
    <message>
        <source>TXT file (*.txt)|*.txt|</source>
        <translation>Fichier TXT (*.txt)|*.txt|</translation>
    </message>
    <message>
        <source>All files (*)|*|</source>
        <translation>Tous les fichiers (*)|*|</translation>
    </message>
    <message>
        <source>Virelon lesson (*.vlesson)|*.vlesson|</source>
        <translation>Leçon Virelon (*.vlesson)|*.vlesson|</translation>
    </message>
    <message>
        <source>TXT files (*.txt)|*.txt|</source>
        <translation>Fichiers TXT (*.txt)|*.txt|</translation>
    </message>
    <message>
        <source>JPG image (*.jpg)|*.jpg|BMP image (*.bmp)|*.bmp|</source>
        <translation>Image JPG (*.jpg)|*.jpg|Image BMP (*.bmp)|*.bmp|</translation>
    </message>
    <message>
        <source>SVG figure (*.svg)|*.svg|PDF figure (*.pdf)|*.pdf|PNG figure, 300 dpi (*.png)|*.png|PNG figure, 150 dpi (*.png)|*.png|PNG figure, 600 dpi (*.png)|*.png|</source>
        <translation>Figure SVG (*.svg)|*.svg|Figure PDF (*.pdf)|*.pdf|Figure PNG, 300 dpi (*.png)|*.png|Figure PNG, 150 dpi (*.png)|*.png|Figure PNG, 600 dpi (*.png)|*.png|</translation>
    </message>
    <message>
        <source>PDF lab report (*.pdf)|*.pdf|</source>
        <translation>Compte rendu de TP en PDF (*.pdf)|*.pdf|</translation>
    </message>
    <message>
        <source>PNG image (*.png)|*.png|JPG image (*.jpg)|*.jpg|BMP image (*.bmp)|*.bmp|</source>
        <translation>Image PNG (*.png)|*.png|Image JPG (*.jpg)|*.jpg|Image BMP (*.bmp)|*.bmp|</translation>
    </message>
    <message>
        <source>TXT file (*.txt)|*.txt|CSV with header (*.csv)|*.csv|CSV with header, decimal comma (*.csv)|*.csv|</source>
        <translation>Fichier TXT (*.txt)|*.txt|CSV avec en-tête (*.csv)|*.csv|CSV avec en-tête, virgule décimale (*.csv)|*.csv|</translation>
    </message>
    <message>
        <source>CSV file (*.csv)|*.csv|CSV file, decimal comma (*.csv)|*.csv|</source>
        <translation>Fichier CSV (*.csv)|*.csv|Fichier CSV, virgule décimale (*.csv)|*.csv|</translation>
    </message>
    <message>
        <source>CSV with header (*.csv)|*.csv|CSV with header, decimal comma (*.csv)|*.csv|</source>
        <translation>CSV avec en-tête (*.csv)|*.csv|CSV avec en-tête, virgule décimale (*.csv)|*.csv|</translation>
    </message>
</context>
<context>
    <name>FitStyle</name>
    <message>
        <source>difference-of-Gaussians fit</source>
        <translation>ajustement : différence de gaussiennes</translation>
    </message>
    <message>
        <source>ratio-of-Gaussians fit</source>
        <translation>ajustement : rapport de gaussiennes</translation>
    </message>
</context>
<context>
    <name>HiddenValues</name>
    <message>
        <source>hidden</source>
        <translation>caché</translation>
    </message>
</context>
<context>
    <name>KeptCurves</name>
    <message>
        <source>Kept %1 replaces kept %2, the oldest: %3 at most.</source>
        <translation>Conservé %1 remplace conservé %2, le plus ancien : %3 au plus.</translation>
    </message>
</context>
<context>
    <name>KeptOverlay</name>
    <message>
        <source>current run</source>
        <translation>essai actuel</translation>
    </message>
</context>
<context>
    <name>KeptRuns</name>
    <message>
        <source>inverted grating, %1°</source>
        <translation>réseau inversé, %1°</translation>
    </message>
    <message>
        <source>grating, %1°</source>
        <translation>réseau, %1°</translation>
    </message>
    <message>
        <source>inverted disc</source>
        <translation>disque inversé</translation>
    </message>
    <message>
        <source>disc</source>
        <translation>disque</translation>
    </message>
    <message>
        <source>range %1–%2</source>
        <translation>plage %1–%2</translation>
    </message>
    <message>
        <source>Kept %1</source>
        <translation>Conservé %1</translation>
    </message>
    <message>
        <source>%1 (kept %2)</source>
        <translation>%1 (conservé %2)</translation>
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
        <translation>Compte rendu de TP Virelon</translation>
    </message>
    <message>
        <source>%1, written by %2</source>
        <translation>%1, rédigé par %2</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Paramètre</translation>
    </message>
    <message>
        <source>Code name</source>
        <translation>Nom dans le code</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unité</translation>
    </message>
    <message>
        <source>* changed from its default, which follows in brackets. A sweep centres the stimulus and grows it.</source>
        <translation>* modifié par rapport à sa valeur par défaut, indiquée entre crochets. Un balayage centre le stimulus et l&apos;agrandit.</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <source>none yet</source>
        <translation>aucun pour l&apos;instant</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>pixels</translation>
    </message>
    <message>
        <source>longest path from the field to the soma</source>
        <translation>plus long trajet du champ au soma</translation>
    </message>
    <message>
        <source>time units</source>
        <translation>unités de temps</translation>
    </message>
    <message>
        <source>longest delay of a signal to the soma</source>
        <translation>plus long délai d&apos;un signal jusqu&apos;au soma</translation>
    </message>
    <message>
        <source>first signal of a covered point arrives</source>
        <translation>arrivée du premier signal d&apos;un point couvert</translation>
    </message>
    <message>
        <source>how long the stimulus stays on</source>
        <translation>durée pendant laquelle le stimulus reste allumé</translation>
    </message>
    <message>
        <source>signal-on and signal-off phases together</source>
        <translation>phases signal allumé et signal éteint réunies</translation>
    </message>
    <message>
        <source>PSTH point</source>
        <translation>point du PSTH</translation>
    </message>
    <message>
        <source>last point of the signal-on phase</source>
        <translation>dernier point de la phase signal allumé</translation>
    </message>
    <message>
        <source>end of the computed points</source>
        <translation>fin des points calculés</translation>
    </message>
    <message>
        <source>Experiment radii</source>
        <translation>Rayons de l&apos;expérience</translation>
    </message>
    <message>
        <source>stimulus radii the last sweep computed</source>
        <translation>rayons du stimulus calculés par le dernier balayage</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Meaning</source>
        <translation>Signification</translation>
    </message>
    <message>
        <source>Derived values</source>
        <translation>Valeurs dérivées</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Mesure</translation>
    </message>
    <message>
        <source>Receptive field</source>
        <translation>Champ récepteur</translation>
    </message>
    <message>
        <source>Stimulus</source>
        <translation>Stimulus</translation>
    </message>
    <message>
        <source>PSTH</source>
        <translation>PSTH</translation>
    </message>
    <message>
        <source>Experiment</source>
        <translation>Expérience</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>No sweep has been run yet.</source>
        <translation>Aucun balayage n&apos;a encore été lancé.</translation>
    </message>
    <message>
        <source>Radius in pixels; mean spike frequency in spikes per time unit over %1 to %2 (the grid&apos;s numbers).</source>
        <translation>Rayon en pixels ; fréquence de décharge moyenne en potentiels d&apos;action par unité de temps sur %1 à %2 (les nombres du tableau).</translation>
    </message>
    <message>
        <source>PSTH points %1</source>
        <translation>points du PSTH %1</translation>
    </message>
    <message>
        <source>Experiment table</source>
        <translation>Tableau de l&apos;expérience</translation>
    </message>
    <message>
        <source>Kept curve “%1”</source>
        <translation>Courbe conservée « %1 »</translation>
    </message>
    <message>
        <source>Radius in pixels; mean spike frequency in spikes per time unit, as the kept run recorded it.</source>
        <translation>Rayon en pixels ; fréquence de décharge moyenne en potentiels d&apos;action par unité de temps, telle que l&apos;essai conservé l&apos;a enregistrée.</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Rayon</translation>
    </message>
    <message>
        <source>Mean spike frequency</source>
        <translation>Fréquence de décharge moyenne</translation>
    </message>
    <message>
        <source>Virelon lab report, %1</source>
        <translation>Compte rendu de TP Virelon, %1</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
    <message>
        <source>current run</source>
        <translation>essai actuel</translation>
    </message>
    <message>
        <source>undefined</source>
        <translation>indéfini</translation>
    </message>
    <message>
        <source>on a bound</source>
        <translation>sur une borne</translation>
    </message>
    <message>
        <source>Area-summation analysis of the experiment&apos;s curves</source>
        <translation>Analyse de la sommation spatiale des courbes de l&apos;expérience</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Courbe</translation>
    </message>
    <message>
        <source>Why a value is undefined or on a bound</source>
        <translation>Pourquoi une valeur est indéfinie ou sur une borne</translation>
    </message>
    <message>
        <source>Trials drawn from the PSTH as the rate (floored at zero): raster and counted PSTH</source>
        <translation>Essais tirés du PSTH pris comme taux (borné à zéro) : raster et PSTH compté</translation>
    </message>
    <message>
        <source>Spikes</source>
        <translation>Potentiels d&apos;action</translation>
    </message>
    <message>
        <source>Profile, map and frequency</source>
        <translation>Profil, carte et fréquence</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>The language changes when Virelon is started again.</source>
        <translation>La langue change au prochain démarrage de Virelon.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>Langue du bureau</translation>
    </message>
</context>
<context>
    <name>Legend</name>
    <message>
        <source>Color markings and their meanings</source>
        <translation>Couleurs et leur sens</translation>
    </message>
    <message>
        <source>Stimulus signal field (white)</source>
        <translation>Zone du stimulus (blanc)</translation>
    </message>
    <message>
        <source>Peri-stimulus-time-histogram (PSTH):</source>
        <translation>Histogramme péri-stimulus (PSTH) :</translation>
    </message>
    <message>
        <source>signal ON (yellow)</source>
        <translation>signal ON (jaune)</translation>
    </message>
    <message>
        <source>signal OFF (gray)</source>
        <translation>signal OFF (gris)</translation>
    </message>
    <message>
        <source>Receptive field of the neuron:</source>
        <translation>Champ récepteur du neurone :</translation>
    </message>
    <message>
        <source>ON field (green)</source>
        <translation>champ ON (vert)</translation>
    </message>
    <message>
        <source>OFF field (red)</source>
        <translation>champ OFF (rouge)</translation>
    </message>
    <message>
        <source>end of field (blue)</source>
        <translation>bord du champ (bleu)</translation>
    </message>
    <message>
        <source>signal ON (orange)</source>
        <translation>signal ON (orange)</translation>
    </message>
    <message>
        <source>signal OFF (blue)</source>
        <translation>signal OFF (bleu)</translation>
    </message>
    <message>
        <source>ON field (blue)</source>
        <translation>champ ON (bleu)</translation>
    </message>
    <message>
        <source>OFF field (orange)</source>
        <translation>champ OFF (orange)</translation>
    </message>
    <message>
        <source>end of field (white)</source>
        <translation>bord du champ (blanc)</translation>
    </message>
</context>
<context>
    <name>LessonDialog</name>
    <message>
        <source>Inverted stimulus</source>
        <translation>Stimulus inversé</translation>
    </message>
    <message>
        <source>Disc or grating</source>
        <translation>Disque ou réseau</translation>
    </message>
    <message>
        <source>Save as lesson</source>
        <translation>Enregistrer comme leçon</translation>
    </message>
    <message>
        <source>Shown in the caption and above the instructions</source>
        <translation>Affiché dans la barre de titre et au-dessus des consignes</translation>
    </message>
    <message>
        <source>What the students do, one step a line</source>
        <translation>Ce que font les étudiants, une étape par ligne</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>&amp;Titre :</translation>
    </message>
    <message>
        <source>&amp;Instructions:</source>
        <translation>&amp;Consignes :</translation>
    </message>
    <message>
        <source>Every language</source>
        <translation>Toutes les langues</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>Enregistrer...</translation>
    </message>
    <message>
        <source>The lesson hides the field from view, not from a determined student: the file is plain text.</source>
        <translation>La leçon cache le champ à la vue, pas à un étudiant déterminé : le fichier est du texte brut.</translation>
    </message>
    <message>
        <source>What the student may see and change</source>
        <translation>Ce que l&apos;étudiant peut voir et modifier</translation>
    </message>
    <message>
        <source>&amp;Hide the receptive field</source>
        <translation>&amp;Cacher le champ récepteur</translation>
    </message>
    <message>
        <source>The field picture shows an empty field of the right size, and the field&apos;s five parameters show no value and cannot be changed.</source>
        <translation>L&apos;image du champ montre un champ vide de la bonne taille, et les cinq paramètres du champ n&apos;affichent aucune valeur et ne peuvent pas être modifiés.</translation>
    </message>
    <message>
        <source>Allow the student to &amp;reveal the field</source>
        <translation>Permettre à l&apos;étudiant de &amp;révéler le champ</translation>
    </message>
    <message>
        <source>&quot;Reveal field&quot; then shows the true field under the student&apos;s marks, with a score.</source>
        <translation>« Révéler le champ » montre alors le vrai champ sous les marques de l&apos;étudiant, avec un score.</translation>
    </message>
    <message>
        <source>&amp;Lock these parameters:</source>
        <translation>&amp;Verrouiller ces paramètres :</translation>
    </message>
    <message>
        <source>A &amp;different neuron for each student</source>
        <translation>Un neurone &amp;différent pour chaque étudiant</translation>
    </message>
    <message>
        <source>Each student types a seed, a whole number; the checked parameters are drawn from it within their ranges. The same seed gives the same neuron, so you can recreate any student&apos;s.</source>
        <translation>Chaque étudiant saisit une graine, un nombre entier ; les paramètres cochés en sont tirés dans leurs plages. La même graine donne le même neurone, vous pouvez donc recréer celui de chaque étudiant.</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Paramètre</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>To</source>
        <translation>À</translation>
    </message>
    <message>
        <source>%1, in %2</source>
        <translation>%1, en %2</translation>
    </message>
    <message>
        <source>Check at least one parameter to draw, or uncheck &quot;A different neuron for each student&quot;.</source>
        <translation>Cochez au moins un paramètre à tirer, ou décochez « Un neurone différent pour chaque étudiant ».</translation>
    </message>
    <message>
        <source>more than 10^15</source>
        <translation>plus de 10^15</translation>
    </message>
    <message>
        <source>These ranges allow 1 neuron on the sliders&apos; steps: every student gets the same.</source>
        <translation>Ces plages ne permettent qu&apos;un neurone sur les pas des curseurs : chaque étudiant reçoit le même.</translation>
    </message>
    <message>
        <source>These ranges allow %1 distinct neurons on the sliders&apos; steps.</source>
        <translation>Ces plages permettent %1 neurones distincts sur les pas des curseurs.</translation>
    </message>
    <message>
        <source>Too few for a class of %1: the chance that no two students share a neuron is only %2 %. Widen the ranges or draw more parameters.</source>
        <translation>Trop peu pour une classe de %1 : la probabilité qu&apos;aucun couple d&apos;étudiants ne partage un neurone n&apos;est que de %2 %. Élargissez les plages ou tirez plus de paramètres.</translation>
    </message>
    <message>
        <source>Offer the automatic &amp;map before the reveal</source>
        <translation>Proposer la carte auto&amp;matique avant la révélation</translation>
    </message>
    <message>
        <source>&quot;Profile, map and frequency&quot; then offers the 2-D map, which shows the field, while it is hidden.</source>
        <translation>« Profil, carte et fréquence » propose alors la carte 2D, qui montre le champ, pendant qu&apos;il est caché.</translation>
    </message>
</context>
<context>
    <name>LessonMode</name>
    <message>
        <source>Revealed: %1 of %2 marks right; the ON centre&apos;s radius is %3 pixels, your ON marks suggest %4.</source>
        <translation>Révélé : %1 marques justes sur %2 ; le rayon du centre ON est de %3 pixels, vos marques ON suggèrent %4.</translation>
    </message>
    <message>
        <source>Seed %1</source>
        <translation>Graine %1</translation>
    </message>
    <message>
        <source>%1, seed %2</source>
        <translation>%1, graine %2</translation>
    </message>
    <message>
        <source>The marks of your map have not been saved. Save them before the lesson closes?</source>
        <translation>Les marques de votre carte n&apos;ont pas été enregistrées. Les enregistrer avant de fermer la leçon ?</translation>
    </message>
    <message>
        <source>Marks: %1 (&quot;+&quot; ON, &quot;-&quot; OFF).</source>
        <translation>Marques : %1 (« + » ON, « - » OFF).</translation>
    </message>
    <message>
        <source>Not revealed yet: the marks are shown over the empty field.</source>
        <translation>Pas encore révélé : les marques sont montrées sur le champ vide.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a seed: type %2.</source>
        <translation>« %1 » n&apos;est pas une graine : saisissez %2.</translation>
    </message>
</context>
<context>
    <name>Palette</name>
    <message>
        <source>green</source>
        <translation>vert</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rouge</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>bleu</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>jaune</translation>
    </message>
    <message>
        <source>gray</source>
        <translation>gris</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>orange</translation>
    </message>
    <message>
        <source>white</source>
        <translation>blanc</translation>
    </message>
    <message>
        <source>dark gray</source>
        <translation>gris foncé</translation>
    </message>
</context>
<context>
    <name>ParameterRanges</name>
    <message>
        <source>{from} to {to}</source>
        <translation>de {from} à {to}</translation>
    </message>
    <message>
        <source>{from} up to the point where the stimulus is switched off</source>
        <translation>de {from} jusqu&apos;au point où le stimulus est éteint</translation>
    </message>
    <message>
        <source>Radius of receptive field</source>
        <translation>Rayon du champ récepteur</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>pixels</translation>
    </message>
    <message>
        <source>The radius of the receptive field in {unit}, {range}.</source>
        <translation>Le rayon du champ récepteur en {unit}, {range}.</translation>
    </message>
    <message>
        <source>It is a result: the program finds it from the distance to the soma and parameters #1 and #2, so it cannot be typed.</source>
        <translation>C&apos;est un résultat : le programme le déduit de la distance au soma et des paramètres nº 1 et nº 2, il ne peut donc pas être saisi.</translation>
    </message>
    <message>
        <source>Dendritic attenuation (exponential decay constant)</source>
        <translation>Atténuation dendritique (constante de décroissance exponentielle)</translation>
    </message>
    <message>
        <source>per pixel of path</source>
        <translation>par pixel de trajet</translation>
    </message>
    <message>
        <source>Dendritic attenuation: how fast a signal fades on its way to the soma, {unit}, {range}.</source>
        <translation>Atténuation dendritique : à quelle vitesse un signal s&apos;affaiblit en chemin vers le soma, {unit}, {range}.</translation>
    </message>
    <message>
        <source>Larger values make the outer parts of the field weaker.</source>
        <translation>Des valeurs plus grandes affaiblissent les parties extérieures du champ.</translation>
    </message>
    <message>
        <source>Distance to soma</source>
        <translation>Distance au soma</translation>
    </message>
    <message>
        <source>How far beneath the centre of the field the soma lies, in {unit}, {range}.</source>
        <translation>À quelle distance sous le centre du champ se trouve le soma, en {unit}, {range}.</translation>
    </message>
    <message>
        <source>Signals travel from every point of the field to the soma.</source>
        <translation>Les signaux voyagent de chaque point du champ jusqu&apos;au soma.</translation>
    </message>
    <message>
        <source>Parameter #1</source>
        <translation>Paramètre nº 1</translation>
    </message>
    <message>
        <source>pixels per time unit</source>
        <translation>pixels par unité de temps</translation>
    </message>
    <message>
        <source>{caption}: the speed of a signal on its way to the soma, in {unit}, {range}.</source>
        <translation>{caption} : la vitesse d&apos;un signal en chemin vers le soma, en {unit}, {range}.</translation>
    </message>
    <message>
        <source>Parameter #2</source>
        <translation>Paramètre nº 2</translation>
    </message>
    <message>
        <source>time units</source>
        <translation>unités de temps</translation>
    </message>
    <message>
        <source>{caption}: the period of the signal, in {unit}, {range}.</source>
        <translation>{caption} : la période du signal, en {unit}, {range}.</translation>
    </message>
    <message>
        <source>Size of stimulus</source>
        <translation>Taille du stimulus</translation>
    </message>
    <message>
        <source>The radius of the stimulus disc in {unit}, {range}; for a grating, half the width of one bar.</source>
        <translation>Le rayon du disque stimulus en {unit}, {range} ; pour un réseau, la demi-largeur d&apos;une barre.</translation>
    </message>
    <message>
        <source>Stimulus X offset</source>
        <translation>Décalage X du stimulus</translation>
    </message>
    <message>
        <source>How far the stimulus centre lies right (+) or left (-) of the field centre, in {unit}, {range}.</source>
        <translation>À quelle distance le centre du stimulus se trouve à droite (+) ou à gauche (-) du centre du champ, en {unit}, {range}.</translation>
    </message>
    <message>
        <source>Stimulus Y offset</source>
        <translation>Décalage Y du stimulus</translation>
    </message>
    <message>
        <source>How far the stimulus centre lies above (+) or below (-) the field centre, in {unit}, {range}.</source>
        <translation>À quelle distance le centre du stimulus se trouve au-dessus (+) ou au-dessous (-) du centre du champ, en {unit}, {range}.</translation>
    </message>
    <message>
        <source>Rotation of stimulus (degrees)</source>
        <translation>Rotation du stimulus (degrés)</translation>
    </message>
    <message>
        <source>degrees</source>
        <translation>degrés</translation>
    </message>
    <message>
        <source>The angle of the grating&apos;s bars, in {unit}, {range}.</source>
        <translation>L&apos;angle des barres du réseau, en {unit}, {range}.</translation>
    </message>
    <message>
        <source>Spontaneous activity</source>
        <translation>Activité spontanée</translation>
    </message>
    <message>
        <source>spikes per time unit</source>
        <translation>potentiels d&apos;action par unité de temps</translation>
    </message>
    <message>
        <source>The {unit} the neuron fires without any stimulus, {range}.</source>
        <translation>Les {unit} que le neurone émet sans aucun stimulus, {range}.</translation>
    </message>
    <message>
        <source>It is added to every point of the PSTH.</source>
        <translation>Elle s&apos;ajoute à chaque point du PSTH.</translation>
    </message>
    <message>
        <source>Time scale</source>
        <translation>Échelle de temps</translation>
    </message>
    <message>
        <source>The time between two points of the PSTH, in {unit}, {range}.</source>
        <translation>Le temps entre deux points du PSTH, en {unit}, {range}.</translation>
    </message>
    <message>
        <source>Smaller values show the response in more detail but a shorter stretch of time.</source>
        <translation>Des valeurs plus petites montrent la réponse plus en détail mais sur une durée plus courte.</translation>
    </message>
    <message>
        <source>begin from (PSTH output starting point)</source>
        <translation>début à (premier point du PSTH)</translation>
    </message>
    <message>
        <source>PSTH points</source>
        <translation>points du PSTH</translation>
    </message>
    <message>
        <source>The first PSTH point of the range the experiment averages, {range}.</source>
        <translation>Le premier point du PSTH de la plage que l&apos;expérience moyenne, {range}.</translation>
    </message>
    <message>
        <source>The range is marked on the PSTH picture.</source>
        <translation>La plage est marquée sur l&apos;image du PSTH.</translation>
    </message>
    <message>
        <source>end at (PSTH output ending point)</source>
        <translation>fin à (dernier point du PSTH)</translation>
    </message>
    <message>
        <source>The PSTH point where the averaged range ends, {range}; this point itself is not included.</source>
        <translation>Le point du PSTH où se termine la plage moyennée, {range} ; ce point lui-même n&apos;est pas inclus.</translation>
    </message>
    <message>
        <source>Stimulus type</source>
        <translation>Type de stimulus</translation>
    </message>
    <message>
        <source>1 circular or 2 grating</source>
        <translation>1 circulaire ou 2 réseau</translation>
    </message>
    <message>
        <source>Inverted stimulus</source>
        <translation>Stimulus inversé</translation>
    </message>
    <message>
        <source>1 yes or 0 no</source>
        <translation>1 oui ou 0 non</translation>
    </message>
    <message>
        <source>With parameter #2 it sets the size of the centre and of the surround ring of the opposite sign (an ON centre has an OFF ring, an OFF centre an ON ring).</source>
        <translation>Avec le paramètre nº 2, il fixe la taille du centre et de l&apos;anneau périphérique de signe opposé (un centre ON a un anneau OFF, un centre OFF un anneau ON).</translation>
    </message>
    <message>
        <source>Speed times period is the wavelength that shapes the centre and its surround ring of the opposite sign.</source>
        <translation>La vitesse multipliée par la période est la longueur d&apos;onde qui façonne le centre et son anneau périphérique de signe opposé.</translation>
    </message>
    <message>
        <source>At no rotation the bars are vertical; a larger angle turns them anticlockwise, and a right angle makes them horizontal.</source>
        <translation>Sans rotation, les barres sont verticales ; un angle plus grand les fait tourner dans le sens antihoraire, et un angle droit les rend horizontales.</translation>
    </message>
</context>
<context>
    <name>ProbeCharts</name>
    <message>
        <source>spatial frequency (cycles per 100 pixels)</source>
        <translation>fréquence spatiale (cycles par 100 pixels)</translation>
    </message>
    <message>
        <source>mean response</source>
        <translation>réponse moyenne</translation>
    </message>
    <message>
        <source>spontaneous activity</source>
        <translation>activité spontanée</translation>
    </message>
    <message>
        <source>crossings</source>
        <translation>croisements</translation>
    </message>
    <message>
        <source>x, y: pixels right and up from the centre</source>
        <translation>x, y : pixels vers la droite et vers le haut depuis le centre</translation>
    </message>
    <message>
        <source>mean spike frequency (spikes per time unit)</source>
        <translation>fréquence de décharge moyenne (potentiels d&apos;action par unité de temps)</translation>
    </message>
    <message>
        <source>Marked map</source>
        <translation>Carte marquée</translation>
    </message>
    <message>
        <source>Automatic map</source>
        <translation>Carte automatique</translation>
    </message>
</context>
<context>
    <name>ProbeExperimentsWindow</name>
    <message>
        <source>Profile, map and frequency</source>
        <translation>Profil, carte et fréquence</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>2-D map</source>
        <translation>Carte 2D</translation>
    </message>
    <message>
        <source>Spatial frequency</source>
        <translation>Fréquence spatiale</translation>
    </message>
    <message>
        <source>Experiment</source>
        <translation>Expérience</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Lancer</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Experiment progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>Disc radius</source>
        <translation>Rayon</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Pas</translation>
    </message>
    <message>
        <source>Angle (°)</source>
        <translation>Angle (°)</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>To</source>
        <translation>À</translation>
    </message>
    <message>
        <source>auto</source>
        <translation>auto</translation>
    </message>
    <message>
        <source>Widths</source>
        <translation>Largeurs</translation>
    </message>
    <message>
        <source>Number of bar widths</source>
        <translation>Nombre de largeurs de barre</translation>
    </message>
    <message>
        <source>Picture of the experiment</source>
        <translation>Image de l&apos;expérience</translation>
    </message>
    <message>
        <source>Save CSV...</source>
        <translation>Exporter CSV...</translation>
    </message>
    <message>
        <source>Save matrix CSV...</source>
        <translation>Exporter matrice...</translation>
    </message>
    <message>
        <source>Copy data</source>
        <translation>Copier données</translation>
    </message>
    <message>
        <source>This lesson does not offer the automatic map before its field is revealed.</source>
        <translation>Cette leçon ne propose pas la carte automatique avant que son champ soit révélé.</translation>
    </message>
    <message>
        <source>spikes per time unit</source>
        <translation>PA par unité de temps</translation>
    </message>
    <message>
        <source>undefined</source>
        <translation>indéfini</translation>
    </message>
    <message>
        <source>2-D response map</source>
        <translation>Carte 2D des réponses</translation>
    </message>
    <message>
        <source>Excitatory area: %1 square pixels; suppressive area: %2 square pixels</source>
        <translation>Aire excitatrice : %1 pixels carrés ; aire suppressive : %2 pixels carrés</translation>
    </message>
    <message>
        <source>position along the line (pixels)</source>
        <translation>position le long de la ligne (pixels)</translation>
    </message>
    <message>
        <source>Centre width: %1 pixels; surround extent: %2 pixels</source>
        <translation>Largeur du centre : %1 pixels ; étendue du pourtour : %2 pixels</translation>
    </message>
    <message>
        <source>Peak %1 at %2; trough %3 at %4</source>
        <translation>Pic %1 à %2 ; creux %3 à %4</translation>
    </message>
    <message>
        <source>Crossings of the spontaneous activity: %1</source>
        <translation>Croisements de l&apos;activité spontanée : %1</translation>
    </message>
    <message>
        <source>bar width (pixels)</source>
        <translation>largeur de barre (pixels)</translation>
    </message>
    <message>
        <source>Spatial-frequency tuning</source>
        <translation>Accord en fréquence spatiale</translation>
    </message>
    <message>
        <source>Preferred spatial frequency: %1 cycles per 100 pixels (bar width %2); peak %3</source>
        <translation>Fréquence spatiale préférée : %1 cycles par 100 pixels (largeur de barre %2) ; pic %3</translation>
    </message>
    <message>
        <source>Bandwidth at half height: %1 octaves; low-frequency attenuation: %2</source>
        <translation>Largeur de bande à mi-hauteur : %1 octaves ; atténuation des basses fréquences : %2</translation>
    </message>
    <message>
        <source>Spontaneous activity: %1 %2; %3 of %4 steps computed</source>
        <translation>Activité spontanée : %1 %2 ; %3 pas calculés sur %4</translation>
    </message>
    <message>
        <source>Save picture...</source>
        <translation>Exporter image...</translation>
    </message>
    <message>
        <source>Keep curve</source>
        <translation>Garder la courbe</translation>
    </message>
    <message>
        <source>Clear kept</source>
        <translation>Tout effacer</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation>Copier l&apos;image</translation>
    </message>
    <message>
        <source>run %1: widths %2 to %3</source>
        <translation>essai %1 : largeurs de %2 à %3</translation>
    </message>
    <message>
        <source>run %1: radius %2, step %3, %4°</source>
        <translation>essai %1 : rayon %2, pas %3, %4°</translation>
    </message>
    <message>
        <source>Beside the marked map</source>
        <translation>À côté de la carte marquée</translation>
    </message>
    <message>
        <source>In a lesson, the automatic map beside the student&apos;s marks, at the same scale and orientation.</source>
        <translation>Dans une leçon, la carte automatique à côté des marques de l&apos;étudiant, à la même échelle et dans la même orientation.</translation>
    </message>
    <message>
        <source>Save figure...</source>
        <translation>Enregistrer la figure...</translation>
    </message>
    <message>
        <source>the mean over PSTH points %1 to %2</source>
        <translation>la moyenne sur les points %1 à %2 du PSTH</translation>
    </message>
    <message>
        <source>A disc of radius %1 at positions %2 to %3 in steps of %4 along the line at %5°; %6</source>
        <translation>Un disque de rayon %1 aux positions %2 à %3 par pas de %4 le long de la ligne à %5° ; %6</translation>
    </message>
    <message>
        <source>A disc of radius %1 on a grid of step %2 over the field&apos;s square; %3</source>
        <translation>Un disque de rayon %1 sur une grille de pas %2 couvrant le carré du champ ; %3</translation>
    </message>
    <message>
        <source>A centred grating of %1 bar widths from %2 to %3 in logarithmic steps; %4</source>
        <translation>Un réseau centré de %1 largeurs de barre de %2 à %3 par pas logarithmiques ; %4</translation>
    </message>
</context>
<context>
    <name>PsthTab</name>
    <message>
        <source>Peri-stimulus-time-histogram (PSTH)</source>
        <translation>Histogramme (PSTH)</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>Spike frequency</source>
        <translation>Fréquence de décharge</translation>
    </message>
    <message>
        <source>PSTH table</source>
        <translation>Tableau du PSTH</translation>
    </message>
    <message>
        <source>The PSTH point by point: time and spike frequency.</source>
        <translation>Le PSTH point par point : temps et fréquence de décharge.</translation>
    </message>
    <message>
        <source>Fixed scale</source>
        <translation>Échelle fixe</translation>
    </message>
    <message>
        <source>&lt;p&gt;Keeps the chart&apos;s value axis while you probe, so that the responses at different stimulus positions compare by eye. The axis grows only to show a response that would not fit.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Garde l&apos;axe des valeurs du graphique pendant que vous explorez, pour comparer à l&apos;œil les réponses à différentes positions du stimulus. L&apos;axe ne s&apos;agrandit que pour montrer une réponse qui ne tiendrait pas.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>QtDialogs</name>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Continue to go on working, or end the program.</source>
        <translation>Continuer pour poursuivre le travail, ou quitter le programme.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>End program</source>
        <translation>Quitter le programme</translation>
    </message>
    <message>
        <source>Confirm replace</source>
        <translation>Confirmer le remplacement</translation>
    </message>
</context>
<context>
    <name>ReceptiveFieldTab</name>
    <message>
        <source>Receptive field</source>
        <translation>Champ récepteur</translation>
    </message>
</context>
<context>
    <name>Seeds</name>
    <message>
        <source>a whole number from 0 to 4294967295</source>
        <translation>un nombre entier de 0 à 4294967295</translation>
    </message>
</context>
<context>
    <name>SoundOutput</name>
    <message>
        <source>No sound: the desktop offers no sound output (no sound server or device).</source>
        <translation>Pas de son : le bureau n&apos;offre aucune sortie sonore (ni serveur ni périphérique audio).</translation>
    </message>
    <message>
        <source>No sound: the sound output takes no 16-bit mono at 48 kHz.</source>
        <translation>Pas de son : la sortie sonore n&apos;accepte pas le mono 16 bits à 48 kHz.</translation>
    </message>
    <message>
        <source>No sound: the sound server refused to play (error %1).</source>
        <translation>Pas de son : le serveur audio a refusé la lecture (erreur %1).</translation>
    </message>
</context>
<context>
    <name>SpikesPicture</name>
    <message>
        <source>Raster: %1 trials, seed %2, refractory period %3</source>
        <translation>Raster : %1 essais, graine %2, période réfractaire %3</translation>
    </message>
    <message>
        <source>trial</source>
        <translation>essai</translation>
    </message>
    <message>
        <source>time from the signal&apos;s onset [time units]</source>
        <translation>temps depuis le début du signal [unités de temps]</translation>
    </message>
    <message>
        <source>spikes per time unit</source>
        <translation>PA par unité de temps</translation>
    </message>
    <message>
        <source>counted, bins of %1</source>
        <translation>compté, classes de %1</translation>
    </message>
    <message>
        <source>rate, floored at 0</source>
        <translation>taux, borné à 0</translation>
    </message>
</context>
<context>
    <name>StimulusTab</name>
    <message>
        <source>Stimulus</source>
        <translation>Stimulus</translation>
    </message>
    <message>
        <source>Stimulus type</source>
        <translation>Type de stimulus</translation>
    </message>
    <message>
        <source>Circular stimulus</source>
        <translation>Stimulus circulaire</translation>
    </message>
    <message>
        <source>Grating stimulus</source>
        <translation>Stimulus en réseau</translation>
    </message>
    <message>
        <source>Inverted stimulus</source>
        <translation>Stimulus inversé</translation>
    </message>
</context>
<context>
    <name>Tabs</name>
    <message>
        <source>Run experiment</source>
        <translation>Lancer l&apos;expérience</translation>
    </message>
    <message>
        <source>Stop experiment</source>
        <translation>Arrêter l&apos;expérience</translation>
    </message>
    <message>
        <source>Reset circular experiment settings</source>
        <translation>Réinitialiser les réglages de l&apos;expérience circulaire</translation>
    </message>
    <message>
        <source>Keep curve</source>
        <translation>Garder la courbe</translation>
    </message>
    <message>
        <source>Clear kept</source>
        <translation>Tout effacer</translation>
    </message>
    <message>
        <source>Calculate peri-stimulus-time-histogram (PSTH)</source>
        <translation>Calculer l&apos;histogramme péri-stimulus (PSTH)</translation>
    </message>
    <message>
        <source>Reset PSTH settings</source>
        <translation>Réinitialiser les réglages du PSTH</translation>
    </message>
    <message>
        <source>Keep PSTH</source>
        <translation>Garder le PSTH</translation>
    </message>
    <message>
        <source>Create neuron</source>
        <translation>Créer le neurone</translation>
    </message>
    <message>
        <source>Reset neuron  settings</source>
        <translation>Réinitialiser les réglages du neurone</translation>
    </message>
    <message>
        <source>Create stimulus</source>
        <translation>Créer le stimulus</translation>
    </message>
    <message>
        <source>Reset stimulus  settings</source>
        <translation>Réinitialiser les réglages du stimulus</translation>
    </message>
</context>
<context>
    <name>Tooltips</name>
    <message>
        <source>Type a value and press Enter; the next experiment uses it.</source>
        <translation>Saisissez une valeur et appuyez sur Entrée ; la prochaine expérience l&apos;utilise.</translation>
    </message>
    <message>
        <source>Type a value and press Enter to rebuild the receptive field.</source>
        <translation>Saisissez une valeur et appuyez sur Entrée pour reconstruire le champ récepteur.</translation>
    </message>
    <message>
        <source>Type a value and press Enter to rebuild the stimulus.</source>
        <translation>Saisissez une valeur et appuyez sur Entrée pour reconstruire le stimulus.</translation>
    </message>
    <message>
        <source>Type a value and press Enter to recompute the PSTH.</source>
        <translation>Saisissez une valeur et appuyez sur Entrée pour recalculer le PSTH.</translation>
    </message>
    <message>
        <source>Type a value and press Enter.</source>
        <translation>Saisissez une valeur et appuyez sur Entrée.</translation>
    </message>
    <message>
        <source>The edit takes no minus sign: set a negative value with the slider or by dragging the stimulus in the picture.</source>
        <translation>Le champ de saisie n&apos;accepte pas le signe moins : réglez une valeur négative avec le curseur ou en faisant glisser le stimulus dans l&apos;image.</translation>
    </message>
    <message>
        <source>The edit takes no minus sign: set a negative value with the slider.</source>
        <translation>Le champ de saisie n&apos;accepte pas le signe moins : réglez une valeur négative avec le curseur.</translation>
    </message>
    <message>
        <source>Drag the slider; the next experiment uses the new value.</source>
        <translation>Faites glisser le curseur ; la prochaine expérience utilise la nouvelle valeur.</translation>
    </message>
    <message>
        <source>Drag the slider; the receptive field is rebuilt when you let go.</source>
        <translation>Faites glisser le curseur ; le champ récepteur est reconstruit quand vous relâchez.</translation>
    </message>
    <message>
        <source>Drag the slider to preview; the stimulus is rebuilt when you let go.</source>
        <translation>Faites glisser le curseur pour un aperçu ; le stimulus est reconstruit quand vous relâchez.</translation>
    </message>
    <message>
        <source>Drag the slider; the stimulus is rebuilt when you let go.</source>
        <translation>Faites glisser le curseur ; le stimulus est reconstruit quand vous relâchez.</translation>
    </message>
    <message>
        <source>Drag the slider; the PSTH is recomputed when you let go.</source>
        <translation>Faites glisser le curseur ; le PSTH est recalculé quand vous relâchez.</translation>
    </message>
    <message>
        <source>Drag the slider.</source>
        <translation>Faites glisser le curseur.</translation>
    </message>
    <message>
        <source>File: load and save parameters, save pictures and data. Edit: copy them to the clipboard. Help: about the program.</source>
        <translation>Fichier : charger et enregistrer les paramètres, enregistrer images et données. Édition : les copier dans le presse-papiers. Aide : à propos du programme.</translation>
    </message>
    <message>
        <source>Each tab shows its own picture on the left. Ctrl+Tab moves to the next tab.</source>
        <translation>Chaque onglet affiche sa propre image à gauche. Ctrl+Tab passe à l&apos;onglet suivant.</translation>
    </message>
    <message>
        <source>The neuron&apos;s receptive field: how the field is built from the dendrites.</source>
        <translation>Le champ récepteur du neurone : comment le champ se construit à partir des dendrites.</translation>
    </message>
    <message>
        <source>The light stimulus shown to the neuron: a disc or a grating.</source>
        <translation>Le stimulus lumineux présenté au neurone : un disque ou un réseau.</translation>
    </message>
    <message>
        <source>The peri-stimulus time histogram: the neuron&apos;s spikes per time unit while the stimulus is on and after it is switched off.</source>
        <translation>L&apos;histogramme péri-stimulus : les potentiels d&apos;action du neurone par unité de temps pendant que le stimulus est allumé et après son extinction.</translation>
    </message>
    <message>
        <source>About the program and where it keeps its settings.</source>
        <translation>À propos du programme et de l&apos;endroit où il garde ses réglages.</translation>
    </message>
    <message>
        <source>The kind of stimulus: a bright disc or a grating of bright bars.</source>
        <translation>Le type de stimulus : un disque clair ou un réseau de barres claires.</translation>
    </message>
    <message>
        <source>A bright disc of the given size at the given offset from the field centre.</source>
        <translation>Un disque clair de la taille donnée, au décalage donné par rapport au centre du champ.</translation>
    </message>
    <message>
        <source>Parallel bright bars, each twice the stimulus size wide, turned by the rotation angle.</source>
        <translation>Des barres claires parallèles, chacune large de deux fois la taille du stimulus, tournées de l&apos;angle de rotation.</translation>
    </message>
    <message>
        <source>Swap light and dark: everything but the disc or the bars is lit.</source>
        <translation>Inverser clair et sombre : tout est éclairé sauf le disque ou les barres.</translation>
    </message>
    <message>
        <source>Put the receptive field&apos;s parameters back to their start values and rebuild it.</source>
        <translation>Remettre les paramètres du champ récepteur à leurs valeurs initiales et le reconstruire.</translation>
    </message>
    <message>
        <source>Put the stimulus parameters back to their start values and rebuild it.</source>
        <translation>Remettre les paramètres du stimulus à leurs valeurs initiales et le reconstruire.</translation>
    </message>
    <message>
        <source>Put the spontaneous activity and the time scale back to their start values.</source>
        <translation>Remettre l&apos;activité spontanée et l&apos;échelle de temps à leurs valeurs initiales.</translation>
    </message>
    <message>
        <source>Put the averaged range of PSTH points back to its start values.</source>
        <translation>Remettre la plage moyennée des points du PSTH à ses valeurs initiales.</translation>
    </message>
    <message>
        <source>Start the experiment: a centred disc from radius 0 (a grating from 1) up to one pixel less than the field radius, one PSTH per radius.</source>
        <translation>Lancer l&apos;expérience : un disque centré du rayon 0 (un réseau dès 1) jusqu&apos;à un pixel de moins que le rayon du champ, un PSTH par rayon.</translation>
    </message>
    <message>
        <source>Stop the experiment after the radius being computed; the radii computed so far are kept.</source>
        <translation>Arrêter l&apos;expérience après le rayon en cours de calcul ; les rayons déjà calculés sont conservés.</translation>
    </message>
    <message>
        <source>How far the running experiment has come.</source>
        <translation>L&apos;avancement de l&apos;expérience en cours.</translation>
    </message>
    <message>
        <source>How far the running experiment has come, as a share of the field radius.</source>
        <translation>L&apos;avancement de l&apos;expérience en cours, en part du rayon du champ.</translation>
    </message>
    <message>
        <source>The experiment averages the PSTH over the points from the first up to, but not including, the last.</source>
        <translation>L&apos;expérience moyenne le PSTH sur les points du premier jusqu&apos;au dernier, celui-ci exclu.</translation>
    </message>
    <message>
        <source>One row per PSTH point: the point number and the spikes per time unit at that point.</source>
        <translation>Une ligne par point du PSTH : le numéro du point et les potentiels d&apos;action par unité de temps en ce point.</translation>
    </message>
    <message>
        <source>One row per stimulus radius in pixels: the mean spikes per time unit over the chosen range of PSTH points.</source>
        <translation>Une ligne par rayon du stimulus en pixels : les potentiels d&apos;action moyens par unité de temps sur la plage choisie de points du PSTH.</translation>
    </message>
    <message>
        <source>Keep this curve to compare with the next runs (Ctrl+K): it is drawn in colour under the current one and listed in a column of its own. Up to eight; a ninth replaces the oldest.</source>
        <translation>Garder cette courbe pour la comparer aux essais suivants (Ctrl+K) : elle est tracée en couleur sous la courbe actuelle et listée dans sa propre colonne. Jusqu&apos;à huit ; une neuvième remplace la plus ancienne.</translation>
    </message>
    <message>
        <source>Remove every kept curve.</source>
        <translation>Supprimer toutes les courbes gardées.</translation>
    </message>
    <message>
        <source>Keep this PSTH to compare with the next runs (Ctrl+K): it is drawn in colour over the bars and listed in a column of its own. Up to eight; a ninth replaces the oldest.</source>
        <translation>Garder ce PSTH pour le comparer aux essais suivants (Ctrl+K) : il est tracé en couleur sur les barres et listé dans sa propre colonne. Jusqu&apos;à huit ; un neuvième remplace le plus ancien.</translation>
    </message>
    <message>
        <source>Remove every kept PSTH.</source>
        <translation>Supprimer tous les PSTH gardés.</translation>
    </message>
    <message>
        <source>Which kept PSTH a ninth one replaced.</source>
        <translation>Quel PSTH gardé un neuvième a remplacé.</translation>
    </message>
    <message>
        <source>What the colours in the pictures mean.</source>
        <translation>Ce que signifient les couleurs des images.</translation>
    </message>
    <message>
        <source>The stimulus is drawn as a brightened area over the receptive field.</source>
        <translation>Le stimulus est dessiné comme une zone éclaircie sur le champ récepteur.</translation>
    </message>
    <message>
        <source>In the PSTH picture, the bar colour shows whether the stimulus is on. Silver lines mark the switch-off and the end of the run.</source>
        <translation>Dans l&apos;image du PSTH, la couleur des barres indique si le stimulus est allumé. Des lignes argentées marquent l&apos;extinction et la fin de l&apos;enregistrement.</translation>
    </message>
    <message>
        <source>In the receptive-field picture, the colour shows how light at a point acts on the neuron.</source>
        <translation>Dans l&apos;image du champ récepteur, la couleur indique comment la lumière en un point agit sur le neurone.</translation>
    </message>
    <message>
        <source>%1 bars: points while the stimulus is on.</source>
        <translation>Barres %1 : points pendant que le stimulus est allumé.</translation>
    </message>
    <message>
        <source>%1 bars: points after the stimulus is switched off.</source>
        <translation>Barres %1 : points après l&apos;extinction du stimulus.</translation>
    </message>
    <message>
        <source>%1: light here raises the neuron&apos;s firing (ON field).</source>
        <translation>%1 : ici, la lumière augmente la décharge du neurone (champ ON).</translation>
    </message>
    <message>
        <source>%1: light here lowers the neuron&apos;s firing (OFF field).</source>
        <translation>%1 : ici, la lumière diminue la décharge du neurone (champ OFF).</translation>
    </message>
    <message>
        <source>%1: the rim where the receptive field ends.</source>
        <translation>%1 : le bord où se termine le champ récepteur.</translation>
    </message>
    <message>
        <source>The stimulus, brightened over the receptive field. Drag inside the disc to move it; drag near its edge to change its size.</source>
        <translation>Le stimulus, éclairci sur le champ récepteur. Faites glisser à l&apos;intérieur du disque pour le déplacer ; près de son bord pour changer sa taille.</translation>
    </message>
    <message>
        <source>The PSTH: spikes per time unit against time. %1 bars while the stimulus is on, %2 after; silver lines mark the switch-off and the end of the run.</source>
        <translation>Le PSTH : potentiels d&apos;action par unité de temps en fonction du temps. Barres %1 pendant que le stimulus est allumé, %2 ensuite ; des lignes argentées marquent l&apos;extinction et la fin de l&apos;enregistrement.</translation>
    </message>
    <message>
        <source>The experiment: the mean spikes per time unit against the radius of the centred stimulus.</source>
        <translation>L&apos;expérience : les potentiels d&apos;action moyens par unité de temps en fonction du rayon du stimulus centré.</translation>
    </message>
    <message>
        <source>The receptive field: %1 ON field, %2 OFF field, %3 rim. Light on %1 raises the firing, light on %2 lowers it.</source>
        <translation>Le champ récepteur : champ ON en %1, champ OFF en %2, bord en %3. La lumière sur le %1 augmente la décharge, sur le %2 elle la diminue.</translation>
    </message>
    <message>
        <source>The experiment: a centred stimulus grows step by step, a disc by its radius or a grating by its half bar width, and the mean response is recorded for every step.</source>
        <translation>L&apos;expérience : un stimulus centré grandit pas à pas, un disque par son rayon ou un réseau par sa demi-largeur de barre, et la réponse moyenne est enregistrée à chaque pas.</translation>
    </message>
    <message>
        <source>Summarise the experiment&apos;s curve and every kept one: preferred radius, suppression indices, the sizes the papers report, and two fitted models, drawn over the picture in their own colours and dashes and named in the legend.</source>
        <translation>Résumer la courbe de l&apos;expérience et chaque courbe gardée : rayon préféré, indices de suppression, les tailles rapportées dans les articles et deux modèles ajustés, tracés sur l&apos;image dans leurs propres couleurs et tirets et nommés dans la légende.</translation>
    </message>
    <message>
        <source>The preferred radius is where the curve peaks. Suppression index: (peak - response at the largest radius) / (peak - spontaneous activity); the floored index takes the rates at no less than 0, as a real neuron&apos;s are, and lies in 0 to 1. Diameters are twice the radius. The difference of Gaussians R0 + Kc(1 - exp(-(r/wc)²)) - Ks(1 - exp(-(r/ws)²)) and the ratio R0 + Kc(1 - exp(-(r/wc)²)) / (1 + Ks(1 - exp(-(r/ws)²))) integrate a Gaussian centre and surround over the disc, with Kc, Ks &gt;= 0, ws &gt;= wc and R0 held at the spontaneous activity. A fit on a bound, or with no finite best point, says why and is not drawn. The ± values are standard errors scaled by the misfit: the model neuron has no noise, so they tell how sharply the curve pins a parameter, not how a repeated measurement would scatter. The smaller AIC names the better model.</source>
        <translation>Le rayon préféré est celui où la courbe atteint son pic. Indice de suppression : (pic - réponse au plus grand rayon) / (pic - activité spontanée) ; l&apos;indice borné prend les taux à au moins 0, comme ceux d&apos;un vrai neurone, et se situe entre 0 et 1. Les diamètres valent deux fois le rayon. La différence de gaussiennes R0 + Kc(1 - exp(-(r/wc)²)) - Ks(1 - exp(-(r/ws)²)) et le rapport R0 + Kc(1 - exp(-(r/wc)²)) / (1 + Ks(1 - exp(-(r/ws)²))) intègrent un centre et un pourtour gaussiens sur le disque, avec Kc, Ks &gt;= 0, ws &gt;= wc et R0 fixé à l&apos;activité spontanée. Un ajustement sur une borne, ou sans meilleur point fini, en donne la raison et n&apos;est pas tracé. Les valeurs ± sont des erreurs types mises à l&apos;échelle de l&apos;écart : le neurone modèle n&apos;a pas de bruit, elles indiquent donc avec quelle netteté la courbe fixe un paramètre, pas la dispersion d&apos;une mesure répétée. Le plus petit AIC désigne le meilleur modèle.</translation>
    </message>
</context>
<context>
    <name>virelon::NumberEdit</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Tout sélectionner</translation>
    </message>
</context>
<context>
    <name>virelon::ParameterControl</name>
    <message>
        <source>Please enter value from %1 to %2</source>
        <translation>Veuillez saisir une valeur de %1 à %2</translation>
    </message>
</context>
<context>
    <name>virelon::SeedDialog</name>
    <message>
        <source>&amp;Seed:</source>
        <translation>&amp;Graine :</translation>
    </message>
    <message>
        <source>Your &amp;name (optional):</source>
        <translation>Votre &amp;nom (facultatif) :</translation>
    </message>
</context>
<context>
    <name>virelon::SpikesPage</name>
    <message>
        <source>Trials</source>
        <translation>Essais</translation>
    </message>
    <message>
        <source>How many trials are drawn from the rate (1 to 500).</source>
        <translation>Combien d&apos;essais sont tirés du taux (1 à 500).</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>Graine</translation>
    </message>
    <message>
        <source>The seed the trials are drawn from (0 to 4294967295): the same file, seed and settings give the same spikes in the window, in virelon-batch and on every machine.</source>
        <translation>La graine dont les essais sont tirés (0 à 4294967295) : le même fichier, la même graine et les mêmes réglages donnent les mêmes potentiels d&apos;action dans la fenêtre, dans virelon-batch et sur chaque machine.</translation>
    </message>
    <message>
        <source>New trials</source>
        <translation>Nouveaux essais</translation>
    </message>
    <message>
        <source>Draws other trials: the next seed.</source>
        <translation>Tire d&apos;autres essais : la graine suivante.</translation>
    </message>
    <message>
        <source>Refractory period [time units]</source>
        <translation>Période réfractaire [u. de temps]</translation>
    </message>
    <message>
        <source>After a spike the neuron cannot fire for this long (0: a Poisson process).</source>
        <translation>Après un potentiel d&apos;action, le neurone ne peut pas décharger pendant cette durée (0 : un processus de Poisson).</translation>
    </message>
    <message>
        <source>Bin width [time units]</source>
        <translation>Largeur de classe [u. de temps]</translation>
    </message>
    <message>
        <source>The width of the counted PSTH&apos;s bins.</source>
        <translation>La largeur des classes du PSTH compté.</translation>
    </message>
    <message>
        <source>Save spike &amp;times...</source>
        <translation>Enregistrer les &amp;temps des potentiels...</translation>
    </message>
    <message>
        <source>Writes the Spikes tab&apos;s trials as CSV: one row per spike with its trial and time.</source>
        <translation>Écrit les essais de l&apos;onglet Potentiels d&apos;action en CSV : une ligne par potentiel avec son essai et son temps.</translation>
    </message>
    <message>
        <source>Save &amp;counted PSTH...</source>
        <translation>Enregistrer le PSTH &amp;compté...</translation>
    </message>
    <message>
        <source>Writes the PSTH counted from the Spikes tab&apos;s trials as CSV, bin by bin.</source>
        <translation>Écrit le PSTH compté à partir des essais de l&apos;onglet Potentiels d&apos;action en CSV, classe par classe.</translation>
    </message>
    <message>
        <source>Save spi&amp;kes image...</source>
        <translation>Enregistrer l&apos;image des &amp;potentiels...</translation>
    </message>
    <message>
        <source>Writes the Spikes tab&apos;s picture, the raster and the counted PSTH, as a PNG, JPEG or BMP file.</source>
        <translation>Écrit l&apos;image de l&apos;onglet Potentiels d&apos;action, le raster et le PSTH compté, dans un fichier PNG, JPEG ou BMP.</translation>
    </message>
    <message>
        <source>Save spikes fi&amp;gure...</source>
        <translation>Enregistrer la fi&amp;gure des potentiels...</translation>
    </message>
    <message>
        <source>Writes the raster and the counted PSTH as a figure for a report: SVG, PDF or PNG.</source>
        <translation>Écrit le raster et le PSTH compté comme figure pour un compte rendu : SVG, PDF ou PNG.</translation>
    </message>
    <message>
        <source>Copy spikes image to clipboard</source>
        <translation>Copier l&apos;image des potentiels dans le presse-papiers</translation>
    </message>
    <message>
        <source>Puts the Spikes tab&apos;s picture on the clipboard as an image.</source>
        <translation>Place l&apos;image de l&apos;onglet Potentiels d&apos;action dans le presse-papiers.</translation>
    </message>
    <message>
        <source>Copy spike times to clipboard</source>
        <translation>Copier les temps des potentiels dans le presse-papiers</translation>
    </message>
    <message>
        <source>Puts the Spikes tab&apos;s trials on the clipboard as CSV.</source>
        <translation>Place les essais de l&apos;onglet Potentiels d&apos;action dans le presse-papiers en CSV.</translation>
    </message>
    <message>
        <source>Spike trains</source>
        <translation>Trains de potentiels d&apos;action</translation>
    </message>
    <message>
        <source>Shows the Spikes tab: trials drawn from the PSTH, their raster and counted PSTH, and their sound.</source>
        <translation>Affiche l&apos;onglet Potentiels d&apos;action : les essais tirés du PSTH, leur raster, leur PSTH compté et leur son.</translation>
    </message>
    <message>
        <source>Spikes</source>
        <translation>Potentiels d&apos;action</translation>
    </message>
    <message>
        <source>%1 spikes in %2 trials, %3 per trial on average, seed %4.</source>
        <translation>%1 potentiels d&apos;action en %2 essais, %3 par essai en moyenne, graine %4.</translation>
    </message>
    <message>
        <source>The PSTH falls below zero at some points: the rate is floored at zero there, and the neuron does not fire.</source>
        <translation>Le PSTH passe sous zéro en certains points : le taux y est borné à zéro et le neurone ne décharge pas.</translation>
    </message>
    <message>
        <source>The rate is the PSTH; where it were below zero, the neuron would not fire.</source>
        <translation>Le taux est le PSTH ; là où il serait sous zéro, le neurone ne déchargerait pas.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a seed: %2.</source>
        <translation>« %1 » n&apos;est pas une graine : %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a refractory period: a number of time units, 0 or more.</source>
        <translation>« %1 » n&apos;est pas une période réfractaire : un nombre d&apos;unités de temps, 0 ou plus.</translation>
    </message>
    <message>
        <source>There are no trials yet. Show the Spikes tab to draw them.</source>
        <translation>Il n&apos;y a pas encore d&apos;essais. Affichez l&apos;onglet Potentiels d&apos;action pour les tirer.</translation>
    </message>
    <message>
        <source>Spike raster and counted PSTH</source>
        <translation>Raster des potentiels d&apos;action et PSTH compté</translation>
    </message>
    <message>
        <source>%1 trials drawn from the PSTH as the rate (floored at zero), seed %2; %3</source>
        <translation>%1 essais tirés du PSTH pris comme taux (borné à zéro), graine %2 ; %3</translation>
    </message>
    <message>
        <source>Spikes: no trials drawn yet</source>
        <translation>Potentiels d&apos;action : aucun essai tiré pour l&apos;instant</translation>
    </message>
    <message>
        <source>Spikes: raster of %1 trials, seed %2, %3 spikes; counted PSTH in bins of %4 time units, highest %5 spikes per time unit from %6 to %7</source>
        <translation>Potentiels d&apos;action : raster de %1 essais, graine %2, %3 potentiels ; PSTH compté en classes de %4 unités de temps, au plus %5 potentiels par unité de temps de %6 à %7</translation>
    </message>
    <message>
        <source>The value %1=%2 in the section [Spikes] of the settings file cannot be used; %3 is used instead.</source>
        <translation>La valeur %1=%2 de la section [Spikes] du fichier de réglages est inutilisable ; %3 est utilisé à la place.</translation>
    </message>
    <message>
        <source>A bin width of %1 time units would give more than %2 bins at this time scale; the counted PSTH takes bins of %3 time units instead.</source>
        <translation>Une largeur de classe de %1 unités de temps donnerait plus de %2 classes à cette échelle de temps ; le PSTH compté prend à la place des classes de %3 unités de temps.</translation>
    </message>
</context>
<context>
    <name>virelon::SpikesSound</name>
    <message>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>A click per spike through the desktop&apos;s sound: &quot;Play trials&quot; plays the raster; on the Stimulus tab the sound follows the stimulus as it moves.</source>
        <translation>Un clic par potentiel d&apos;action via le son du bureau : « Lire les essais » joue le raster ; dans l&apos;onglet Stimulus, le son suit le stimulus quand il bouge.</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Speed [time units per second]</source>
        <translation>Vitesse [u. de temps/s]</translation>
    </message>
    <message>
        <source>How many time units of the trials sound in one second, for &quot;Play trials&quot; and the live sound alike.</source>
        <translation>Combien d&apos;unités de temps des essais sonnent en une seconde, pour « Lire les essais » comme pour le son en direct.</translation>
    </message>
    <message>
        <source>Play trials</source>
        <translation>Lire les essais</translation>
    </message>
    <message>
        <source>Plays the trials one after the other, a cursor moving over the raster.</source>
        <translation>Joue les essais l&apos;un après l&apos;autre, un curseur parcourant le raster.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a speed: a number of time units per second above 0 and up to %2.</source>
        <translation>« %1 » n&apos;est pas une vitesse : un nombre d&apos;unités de temps par seconde supérieur à 0 et jusqu&apos;à %2.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Playing %1 trials at %2 time units per second: %3 s.</source>
        <translation>Lecture de %1 essais à %2 unités de temps par seconde : %3 s.</translation>
    </message>
</context>
<context>
    <name>virelon::TVirelonMainForm</name>
    <message>
        <source>%1 slider</source>
        <translation>Curseur %1</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Onglets</translation>
    </message>
    <message>
        <source>Error: stimulus does not cover the receptive field of neuron.<byte value="xd"/>
Please create new stimulus which covers the receptive field of neuron.</source>
        <translation>Erreur : le stimulus ne couvre pas le champ récepteur du neurone.<byte value="xd"/>
Veuillez créer un nouveau stimulus qui couvre le champ récepteur du neurone.</translation>
    </message>
    <message>
        <source>Loading... Virelon</source>
        <translation>Chargement... Virelon</translation>
    </message>
    <message>
        <source>Virelon</source>
        <translation>Virelon</translation>
    </message>
    <message>
        <source>There is no experiment data yet. Run the experiment first.</source>
        <translation>Il n&apos;y a pas encore de données d&apos;expérience. Lancez d&apos;abord l&apos;expérience.</translation>
    </message>
    <message>
        <source>Load neuron parameters of “%1”</source>
        <translation>Charger les paramètres du neurone de « %1 »</translation>
    </message>
    <message>
        <source>Parameter #1</source>
        <translation>Paramètre nº 1</translation>
    </message>
    <message>
        <source>Parameter #2</source>
        <translation>Paramètre nº 2</translation>
    </message>
    <message>
        <source>The presentation size of %1 % takes effect when Virelon is started again.</source>
        <translation>La taille de présentation de %1 % prend effet au prochain démarrage de Virelon.</translation>
    </message>
    <message>
        <source>There is no picture to draw as a figure. Show one of the picture tabs first.</source>
        <translation>Il n&apos;y a pas d&apos;image à tracer en figure. Affichez d&apos;abord un des onglets d&apos;image.</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Load neuron parameters</source>
        <translation>Charger les paramètres du neurone</translation>
    </message>
    <message>
        <source>Save neuron parameters</source>
        <translation>Enregistrer les paramètres du neurone</translation>
    </message>
    <message>
        <source>Save neuron receptive field image</source>
        <translation>Enregistrer l&apos;image du champ récepteur</translation>
    </message>
    <message>
        <source>Save stimulus image</source>
        <translation>Enregistrer l&apos;image du stimulus</translation>
    </message>
    <message>
        <source>Save PSTH image</source>
        <translation>Enregistrer l&apos;image du PSTH</translation>
    </message>
    <message>
        <source>Save PSTH data</source>
        <translation>Enregistrer les données du PSTH</translation>
    </message>
    <message>
        <source>Save experiment data</source>
        <translation>Enregistrer les données de l&apos;expérience</translation>
    </message>
    <message>
        <source>Save e&amp;xperiment image</source>
        <translation>Enregistrer l&apos;image de l&apos;e&amp;xpérience</translation>
    </message>
    <message>
        <source>Writes the experiment picture, the curve of the last sweep, as a PNG, JPEG or BMP file.</source>
        <translation>Écrit l&apos;image de l&apos;expérience, la courbe du dernier balayage, dans un fichier PNG, JPEG ou BMP.</translation>
    </message>
    <message>
        <source>Save &amp;figure...</source>
        <translation>Enregistrer la &amp;figure...</translation>
    </message>
    <message>
        <source>Writes the picture of the tab now shown as a figure for a report, with axis titles, units, a legend and the changed parameters: SVG, PDF or PNG.</source>
        <translation>Écrit l&apos;image de l&apos;onglet affiché comme figure pour un compte rendu, avec titres d&apos;axes, unités, légende et paramètres modifiés : SVG, PDF ou PNG.</translation>
    </message>
    <message>
        <source>Save lab &amp;report...</source>
        <translation>Enregistrer le compte &amp;rendu de TP...</translation>
    </message>
    <message>
        <source>Writes one PDF with the date, all parameters, the four pictures, the PSTH and experiment figures, the derived values and the experiment table.</source>
        <translation>Écrit un PDF avec la date, tous les paramètres, les quatre images, les figures du PSTH et de l&apos;expérience, les valeurs dérivées et le tableau de l&apos;expérience.</translation>
    </message>
    <message>
        <source>Open &amp;lesson...</source>
        <translation>Ouvrir une &amp;leçon...</translation>
    </message>
    <message>
        <source>Opens a lesson file: its neuron, with the parts the teacher hid or locked, and its instructions.</source>
        <translation>Ouvre un fichier de leçon : son neurone, avec les parties que l&apos;enseignant a cachées ou verrouillées, et ses consignes.</translation>
    </message>
    <message>
        <source>Close lesso&amp;n</source>
        <translation>Fermer la leço&amp;n</translation>
    </message>
    <message>
        <source>Ends the lesson and puts back the parameters the window had before it.</source>
        <translation>Termine la leçon et rétablit les paramètres que la fenêtre avait avant.</translation>
    </message>
    <message>
        <source>Save &amp;map...</source>
        <translation>Enregistrer la &amp;carte...</translation>
    </message>
    <message>
        <source>Writes the ON and OFF marks of the receptive-field map, and the score after a reveal, as a text file.</source>
        <translation>Écrit les marques ON et OFF de la carte du champ récepteur, et le score après une révélation, dans un fichier texte.</translation>
    </message>
    <message>
        <source>Re&amp;veal field</source>
        <translation>Ré&amp;véler le champ</translation>
    </message>
    <message>
        <source>Shows the lesson&apos;s true receptive field under the marks, each drawn right or wrong, with a score.</source>
        <translation>Montre le vrai champ récepteur de la leçon sous les marques, chacune dessinée juste ou fausse, avec un score.</translation>
    </message>
    <message>
        <source>Save &amp;as lesson...</source>
        <translation>Enregistrer comme le&amp;çon...</translation>
    </message>
    <message>
        <source>Writes the neuron&apos;s parameters as a lesson file, with the title, instructions, hidden and locked parameters and a neuron of each student&apos;s own, as a small dialog sets them.</source>
        <translation>Écrit les paramètres du neurone dans un fichier de leçon, avec le titre, les consignes, les paramètres cachés et verrouillés et un neurone propre à chaque étudiant, tels qu&apos;une petite boîte de dialogue les règle.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>Copy neuron receptive field image to clipboard</source>
        <translation>Copier l&apos;image du champ récepteur dans le presse-papiers</translation>
    </message>
    <message>
        <source>Copy stimulus image to clipboard</source>
        <translation>Copier l&apos;image du stimulus dans le presse-papiers</translation>
    </message>
    <message>
        <source>Copy PSTH image to clipboard</source>
        <translation>Copier l&apos;image du PSTH dans le presse-papiers</translation>
    </message>
    <message>
        <source>Copy PSTH data to clipboard</source>
        <translation>Copier les données du PSTH dans le presse-papiers</translation>
    </message>
    <message>
        <source>Copy experiment data to clipboard</source>
        <translation>Copier les données de l&apos;expérience dans le presse-papiers</translation>
    </message>
    <message>
        <source>Copy experiment &amp;image to clipboard</source>
        <translation>Copier l&apos;&amp;image de l&apos;expérience dans le presse-papiers</translation>
    </message>
    <message>
        <source>Puts the experiment picture on the clipboard as an image.</source>
        <translation>Place l&apos;image de l&apos;expérience dans le presse-papiers.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>Colour-blind safe colours</source>
        <translation>Couleurs adaptées au daltonisme</translation>
    </message>
    <message>
        <source>Presentation size</source>
        <translation>Taille de présentation</translation>
    </message>
    <message>
        <source>This run is not kept: %1.</source>
        <translation>Cet essai n&apos;est pas conservé : %1.</translation>
    </message>
    <message>
        <source>Stop the experiment before opening a lesson.</source>
        <translation>Arrêtez l&apos;expérience avant d&apos;ouvrir une leçon.</translation>
    </message>
    <message>
        <source>%1 - Virelon lesson</source>
        <translation>%1 - leçon Virelon</translation>
    </message>
    <message>
        <source>Stop the experiment before closing the lesson.</source>
        <translation>Arrêtez l&apos;expérience avant de fermer la leçon.</translation>
    </message>
    <message>
        <source>The open lesson: its title and instructions, and the score once the field has been revealed. &quot;Close lesson&quot; in the File menu ends it.</source>
        <translation>La leçon ouverte : son titre et ses consignes, et le score une fois le champ révélé. « Fermer la leçon » dans le menu Fichier la termine.</translation>
    </message>
    <message>
        <source>E&amp;xperiment</source>
        <translation>E&amp;xpérience</translation>
    </message>
    <message>
        <source>Run experiment</source>
        <translation>Lancer l&apos;expérience</translation>
    </message>
    <message>
        <source>Stop experiment</source>
        <translation>Arrêter l&apos;expérience</translation>
    </message>
    <message>
        <source>Show analysis</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>Profile, map and frequency...</source>
        <translation>Profil, carte et fréquence...</translation>
    </message>
    <message>
        <source>&quot;Fit to screen&quot; shows the window at %1 % on this screen when Virelon is started again.</source>
        <translation>« Ajuster à l&apos;écran » affiche la fenêtre à %1 % sur cet écran au prochain démarrage de Virelon.</translation>
    </message>
    <message>
        <source>Fit to screen</source>
        <translation>Ajuster à l&apos;écran</translation>
    </message>
    <message>
        <source>This lesson gives each student a neuron of their own. Type your seed (%1):</source>
        <translation>Cette leçon donne à chaque étudiant son propre neurone. Saisissez votre graine (%1) :</translation>
    </message>
</context>
</TS>
