<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AboutTab</name>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>About Virelon</source>
        <translation>Sobre o Virelon</translation>
    </message>
    <message>
        <source>Virelon v. %1</source>
        <translation>Virelon v. %1</translation>
    </message>
    <message>
        <source>A teaching tool for students, teachers and scientists of neuroscience, biophysics, biomedical engineering and artificial intelligence.</source>
        <translation>Uma ferramenta didática para estudantes, professores e cientistas de neurociência, biofísica, engenharia biomédica e inteligência artificial.</translation>
    </message>
    <message>
        <source>Virelon simulates the following features of real biological neuron:</source>
        <translation>O Virelon simula as seguintes propriedades de um neurônio biológico real:</translation>
    </message>
    <message>
        <source>1) antagonistic Receptive Fields (RF)</source>
        <translation>1) campos receptivos (CR) antagônicos</translation>
    </message>
    <message>
        <source>2) Peristimulus Time Histogram (PSTH output signal).</source>
        <translation>2) histograma peri-estímulo (PSTH, sinal de saída).</translation>
    </message>
    <message>
        <source>Full description is available at the address:</source>
        <translation>A descrição completa está disponível em:</translation>
    </message>
    <message>
        <source>Last updated: 2021-06-27</source>
        <translation>Última atualização: 2021-06-27</translation>
    </message>
    <message>
        <source>A description of the neuron model behind the receptive field and the PSTH is available at the address:</source>
        <translation>Uma descrição do modelo de neurônio por trás do campo receptivo e do PSTH está disponível em:</translation>
    </message>
    <message>
        <source>INI file location:</source>
        <translation>Local do arquivo INI:</translation>
    </message>
</context>
<context>
    <name>Accessibility</name>
    <message>
        <source>Receptive field: not built yet</source>
        <translation>Campo receptivo: ainda não construído</translation>
    </message>
    <message>
        <source>Receptive field: no response, field radius %1</source>
        <translation>Campo receptivo: sem resposta, raio do campo %1</translation>
    </message>
    <message>
        <source>Receptive field: %1 field to radius %2</source>
        <translation>Campo receptivo: campo %1 até o raio %2</translation>
    </message>
    <message>
        <source>Receptive field: %1 centre to radius %2, %3 surround to radius %4</source>
        <translation>Campo receptivo: centro %1 até o raio %2, periferia %3 até o raio %4</translation>
    </message>
    <message>
        <source>Stimulus: not built yet</source>
        <translation>Estímulo: ainda não construído</translation>
    </message>
    <message>
        <source>, inverted</source>
        <translation>, invertido</translation>
    </message>
    <message>
        <source>Stimulus: disc of radius %1 at X offset %2, Y offset %3 over the receptive field%4</source>
        <translation>Estímulo: disco de raio %1 com deslocamento X %2, deslocamento Y %3 sobre o campo receptivo%4</translation>
    </message>
    <message>
        <source>Stimulus: grating of bars %1 pixels wide, turned by %2 degrees, over the receptive field%3</source>
        <translation>Estímulo: grade de barras de %1 pixels de largura, girada %2 graus, sobre o campo receptivo%3</translation>
    </message>
    <message>
        <source>PSTH: not computed yet</source>
        <translation>PSTH: ainda não calculado</translation>
    </message>
    <message>
        <source>PSTH: peak %1 at point %2; the stimulus is on until point %3, the run ends at point %4</source>
        <translation>PSTH: pico %1 no ponto %2; o estímulo fica ligado até o ponto %3, o registro termina no ponto %4</translation>
    </message>
    <message>
        <source>Experiment: not run yet</source>
        <translation>Experimento: ainda não executado</translation>
    </message>
    <message>
        <source>Experiment: average spike frequency for stimulus radii %1 to %2; highest %3 at radius %4</source>
        <translation>Experimento: frequência média de disparo para raios do estímulo de %1 a %2; máxima %3 no raio %4</translation>
    </message>
    <message>
        <source>; kept for comparison: </source>
        <translation>; guardados para comparação: </translation>
    </message>
    <message>
        <source>Receptive field: hidden until the reveal, field radius %1</source>
        <translation>Campo receptivo: oculto até a revelação, raio do campo %1</translation>
    </message>
</context>
<context>
    <name>Analysis</name>
    <message>
        <source>a grating fills the field at every step: the disc models do not apply</source>
        <translation>uma grade preenche o campo a cada passo: os modelos do disco não se aplicam</translation>
    </message>
    <message>
        <source>an inverted stimulus darkens a disc in a lit field: the disc models do not apply</source>
        <translation>um estímulo invertido escurece um disco num campo iluminado: os modelos do disco não se aplicam</translation>
    </message>
    <message>
        <source>the curve does not determine it</source>
        <translation>a curva não o determina</translation>
    </message>
    <message>
        <source>converged</source>
        <translation>convergiu</translation>
    </message>
    <message>
        <source>the range ends before the last signal has arrived: the curve shows only the rising response</source>
        <translation>o intervalo termina antes de chegar o último sinal: a curva mostra só a resposta crescente</translation>
    </message>
    <message>
        <source>the model matches the curve exactly</source>
        <translation>o modelo coincide exatamente com a curva</translation>
    </message>
    <message>
        <source>a residual is not a finite number</source>
        <translation>um resíduo não é um número finito</translation>
    </message>
    <message>
        <source>a value of the curve is not a finite number</source>
        <translation>um valor da curva não é um número finito</translation>
    </message>
    <message>
        <source>no finite best fit: centre and surround are not separable in this curve (the fit improves as ws approaches wc with Kc and Ks growing without bound)</source>
        <translation>não há melhor ajuste finito: centro e periferia não são separáveis nesta curva (o ajuste melhora à medida que ws se aproxima de wc com Kc e Ks crescendo sem limite)</translation>
    </message>
    <message>
        <source>no finite best fit: a Gaussian wider than the swept radii can show (its width and gain grow without bound)</source>
        <translation>não há melhor ajuste finito: uma gaussiana mais larga do que os raios varridos podem mostrar (sua largura e seu ganho crescem sem limite)</translation>
    </message>
    <message>
        <source>the centre is narrower than one radius step, so its width is not determined</source>
        <translation>o centro é mais estreito que um passo de raio, então sua largura não é determinada</translation>
    </message>
    <message>
        <source>a response is not a finite number</source>
        <translation>uma resposta não é um número finito</translation>
    </message>
    <message>
        <source>the curve is flat</source>
        <translation>a curva é plana</translation>
    </message>
    <message>
        <source>the curve never rises above the spontaneous activity</source>
        <translation>a curva nunca sobe acima da atividade espontânea</translation>
    </message>
    <message>
        <source>the peak rate is not above zero</source>
        <translation>a taxa máxima não é maior que zero</translation>
    </message>
    <message>
        <source>the curve does not fall after its peak</source>
        <translation>a curva não cai depois do pico</translation>
    </message>
    <message>
        <source>a grating sweep varies the bar width, not a disc&apos;s diameter</source>
        <translation>uma varredura de grade varia a largura das barras, não o diâmetro de um disco</translation>
    </message>
    <message>
        <source>not a grating sweep</source>
        <translation>não é uma varredura de grade</translation>
    </message>
    <message>
        <source>difference of Gaussians</source>
        <translation>diferença de gaussianas</translation>
    </message>
    <message>
        <source>ratio of Gaussians</source>
        <translation>razão de gaussianas</translation>
    </message>
    <message>
        <source>fewer than %1 radii computed</source>
        <translation>menos de %1 raios calculados</translation>
    </message>
    <message>
        <source>fewer than %1 radii to fit</source>
        <translation>menos de %1 raios para ajustar</translation>
    </message>
    <message>
        <source>the range ends at time %1, before the last arrival at %2: the curve shows only the rising response</source>
        <translation>o intervalo termina no tempo %1, antes da última chegada em %2: a curva mostra só a resposta crescente</translation>
    </message>
    <message>
        <source>%1 (approached in a limit, no finite best fit)</source>
        <translation>%1 (aproximado num limite, não há melhor ajuste finito)</translation>
    </message>
    <message>
        <source>within the constraints the best description is no response at all (Kc = 0)</source>
        <translation>dentro das restrições, a melhor descrição é nenhuma resposta (Kc = 0)</translation>
    </message>
    <message>
        <source>no surround in this curve (Ks = 0)</source>
        <translation>não há periferia nesta curva (Ks = 0)</translation>
    </message>
    <message>
        <source>no centre in this curve (Kc = 0)</source>
        <translation>não há centro nesta curva (Kc = 0)</translation>
    </message>
    <message>
        <source>the surround is no wider than the centre (ws = wc)</source>
        <translation>a periferia não é mais larga que o centro (ws = wc)</translation>
    </message>
    <message>
        <source>no finite best fit: the divisive surround&apos;s gain grows without bound</source>
        <translation>não há melhor ajuste finito: o ganho da periferia divisiva cresce sem limite</translation>
    </message>
</context>
<context>
    <name>AnalysisPanel</name>
    <message>
        <source>Preferred radius</source>
        <translation>Raio preferido</translation>
    </message>
    <message>
        <source>Peak response</source>
        <translation>Resposta máxima</translation>
    </message>
    <message>
        <source>Largest-radius response</source>
        <translation>Resposta no maior raio</translation>
    </message>
    <message>
        <source>Suppression index</source>
        <translation>Índice de supressão</translation>
    </message>
    <message>
        <source>Suppression index of rates floored at 0</source>
        <translation>Índice de supressão das taxas limitadas em 0</translation>
    </message>
    <message>
        <source>Radius at 95 % of peak</source>
        <translation>Raio a 95 % do pico</translation>
    </message>
    <message>
        <source>Summation field diameter (GSF)</source>
        <translation>Diâmetro do campo de somação (GSF)</translation>
    </message>
    <message>
        <source>Surround suppression diameter</source>
        <translation>Diâmetro de supressão periférica</translation>
    </message>
    <message>
        <source>Preferred bar width</source>
        <translation>Largura de barra preferida</translation>
    </message>
    <message>
        <source>Bar width at 95 % of peak</source>
        <translation>Largura de barra a 95 % do pico</translation>
    </message>
    <message>
        <source>Difference of Gaussians</source>
        <translation>Diferença de gaussianas</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Ajuste</translation>
    </message>
    <message>
        <source>R0 (held)</source>
        <translation>R0 (fixo)</translation>
    </message>
    <message>
        <source>Centre extent 2wc</source>
        <translation>Extensão do centro 2wc</translation>
    </message>
    <message>
        <source>Surround extent 2ws</source>
        <translation>Extensão da periferia 2ws</translation>
    </message>
    <message>
        <source>Ratio of Gaussians</source>
        <translation>Razão de gaussianas</translation>
    </message>
    <message>
        <source>Better model (smaller AIC)</source>
        <translation>Melhor modelo (AIC menor)</translation>
    </message>
    <message>
        <source>undefined</source>
        <translation>indefinido</translation>
    </message>
    <message>
        <source>on a bound</source>
        <translation>em um limite</translation>
    </message>
    <message>
        <source>&lt;div&gt;Undefined: %1.&lt;/div&gt;</source>
        <translation>&lt;div&gt;Indefinido: %1.&lt;/div&gt;</translation>
    </message>
    <message>
        <source>&lt;div&gt;Note: %1.&lt;/div&gt;</source>
        <translation>&lt;div&gt;Observação: %1.&lt;/div&gt;</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Unknown error</source>
        <translation>Erro desconhecido</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Divisão de ponto flutuante por zero</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Operação de ponto flutuante inválida</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is an invalid float</source>
        <translation>&quot;%1&quot; não é um número decimal válido</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is an invalid integer</source>
        <translation>&quot;%1&quot; não é um inteiro válido</translation>
    </message>
    <message>
        <source>Unable to create file &quot;%1&quot;: %2</source>
        <translation>Não foi possível criar o arquivo &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Unable to read file &quot;%1&quot;: %2</source>
        <translation>Não foi possível ler o arquivo &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no neuron parameters; nothing was loaded.</source>
        <translation>&quot;%1&quot; não contém parâmetros de neurônio; nada foi carregado.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; cannot be read: %2. Virelon starts with its default settings and leaves that file as it is.</source>
        <translation>O arquivo de configurações &quot;%1&quot; não pode ser lido: %2. O Virelon inicia com as configurações padrão e deixa esse arquivo como está.</translation>
    </message>
    <message>
        <source>Disk Full</source>
        <translation>Disco cheio</translation>
    </message>
</context>
<context>
    <name>ExperimentTab</name>
    <message>
        <source>Circular stimulus of variable radius experiment</source>
        <translation>Experimento: estímulo circular de raio variável</translation>
    </message>
    <message>
        <source>Radius of stimulus</source>
        <translation>Raio do estímulo</translation>
    </message>
    <message>
        <source>Average spike frequency</source>
        <translation>Frequência média de disparo</translation>
    </message>
    <message>
        <source>Experiment table</source>
        <translation>Tabela do experimento</translation>
    </message>
    <message>
        <source>The experiment radius by radius: stimulus radius and average spike frequency.</source>
        <translation>O experimento raio a raio: raio do estímulo e frequência média de disparo.</translation>
    </message>
    <message>
        <source>Range of PSTH output for calculation of average spike frequency</source>
        <translation>Intervalo do PSTH para a frequência média de disparo</translation>
    </message>
    <message>
        <source>Experiment progress</source>
        <translation>Progresso</translation>
    </message>
    <message>
        <source>Show analysis</source>
        <translation>Mostrar análise</translation>
    </message>
    <message>
        <source>Analysis of the experiment</source>
        <translation>Análise do experimento</translation>
    </message>
    <message>
        <source>The analysis follows when the experiment has run.</source>
        <translation>A análise aparece quando o experimento tiver sido executado.</translation>
    </message>
    <message>
        <source>Current run</source>
        <translation>Execução atual</translation>
    </message>
</context>
<context>
    <name>Figure</name>
    <message>
        <source>PSTH points %1 to %2</source>
        <translation>pontos do PSTH %1 a %2</translation>
    </message>
    <message>
        <source>All parameters at their defaults.</source>
        <translation>Todos os parâmetros nos valores padrão.</translation>
    </message>
    <message>
        <source>Parameters changed from the defaults: </source>
        <translation>Parâmetros alterados em relação ao padrão: </translation>
    </message>
    <message>
        <source>current run, </source>
        <translation>execução atual, </translation>
    </message>
    <message>
        <source>signal on</source>
        <translation>sinal ligado</translation>
    </message>
    <message>
        <source>signal off</source>
        <translation>sinal desligado</translation>
    </message>
    <message>
        <source>averaging range of the experiment, </source>
        <translation>intervalo de média do experimento, </translation>
    </message>
    <message>
        <source>current run: </source>
        <translation>execução atual: </translation>
    </message>
    <message>
        <source>mean spike frequency over </source>
        <translation>frequência média de disparo sobre </translation>
    </message>
    <message>
        <source>spontaneous activity</source>
        <translation>atividade espontânea</translation>
    </message>
    <message>
        <source>Receptive field (radius %1 pixels)</source>
        <translation>Campo receptivo (raio %1 pixels)</translation>
    </message>
    <message>
        <source>Stimulus over the receptive field</source>
        <translation>Estímulo sobre o campo receptivo</translation>
    </message>
    <message>
        <source>Peri-stimulus time histogram</source>
        <translation>Histograma peri-estímulo</translation>
    </message>
    <message>
        <source>Variable-radius experiment: mean spike frequency over %1 against the radius of a centred stimulus</source>
        <translation>Experimento de raio variável: frequência média de disparo sobre %1 em função do raio de um estímulo centrado</translation>
    </message>
    <message>
        <source>time (time units; one PSTH point every %1)</source>
        <translation>tempo (unidades de tempo; um ponto do PSTH a cada %1)</translation>
    </message>
    <message>
        <source>spike frequency (spikes per time unit)</source>
        <translation>frequência de disparo (potenciais de ação por unidade de tempo)</translation>
    </message>
    <message>
        <source>No sweep has been run yet.</source>
        <translation>Nenhuma varredura foi executada ainda.</translation>
    </message>
    <message>
        <source>radius of the stimulus (pixels)</source>
        <translation>raio do estímulo (pixels)</translation>
    </message>
    <message>
        <source>mean spike frequency (spikes per time unit)</source>
        <translation>frequência média de disparo (potenciais de ação por unidade de tempo)</translation>
    </message>
    <message>
        <source>100 field pixels (the picture is %1 x %2 pixels)</source>
        <translation>100 pixels do campo (a imagem tem %1 x %2 pixels)</translation>
    </message>
    <message>
        <source>ON field: light raises the firing</source>
        <translation>campo ON: a luz aumenta o disparo</translation>
    </message>
    <message>
        <source>OFF field: light lowers the firing</source>
        <translation>campo OFF: a luz reduz o disparo</translation>
    </message>
    <message>
        <source>rim: the field ends</source>
        <translation>borda: o campo termina</translation>
    </message>
    <message>
        <source>brightened: under the stimulus</source>
        <translation>clareado: sob o estímulo</translation>
    </message>
    <message>
        <source>Field centre at pixel (250, 250); the soma lies %1 pixels beneath it.</source>
        <translation>Centro do campo no pixel (250, 250); o soma fica %1 pixels abaixo.</translation>
    </message>
    <message>
        <source>Hidden by the lesson: %1.</source>
        <translation>Ocultos pela lição: %1.</translation>
    </message>
    <message>
        <source>All other parameters at their defaults.</source>
        <translation>Todos os demais parâmetros nos valores padrão.</translation>
    </message>
    <message>
        <source>the field: hidden until the reveal</source>
        <translation>o campo: oculto até a revelação</translation>
    </message>
</context>
<context>
    <name>FileFilters</name>
    <message>
        <source>TXT file (*.txt)|*.txt|</source>
        <translation>Arquivo TXT (*.txt)|*.txt|</translation>
    </message>
    <message>
        <source>All files (*)|*|</source>
        <translation>Todos os arquivos (*)|*|</translation>
    </message>
    <message>
        <source>Virelon lesson (*.vlesson)|*.vlesson|</source>
        <translation>Lição do Virelon (*.vlesson)|*.vlesson|</translation>
    </message>
    <message>
        <source>TXT files (*.txt)|*.txt|</source>
        <translation>Arquivos TXT (*.txt)|*.txt|</translation>
    </message>
    <message>
        <source>JPG image (*.jpg)|*.jpg|BMP image (*.bmp)|*.bmp|</source>
        <translation>Imagem JPG (*.jpg)|*.jpg|Imagem BMP (*.bmp)|*.bmp|</translation>
    </message>
    <message>
        <source>SVG figure (*.svg)|*.svg|PDF figure (*.pdf)|*.pdf|PNG figure, 300 dpi (*.png)|*.png|PNG figure, 150 dpi (*.png)|*.png|PNG figure, 600 dpi (*.png)|*.png|</source>
        <translation>Figura SVG (*.svg)|*.svg|Figura PDF (*.pdf)|*.pdf|Figura PNG, 300 dpi (*.png)|*.png|Figura PNG, 150 dpi (*.png)|*.png|Figura PNG, 600 dpi (*.png)|*.png|</translation>
    </message>
    <message>
        <source>PDF lab report (*.pdf)|*.pdf|</source>
        <translation>Relatório de laboratório em PDF (*.pdf)|*.pdf|</translation>
    </message>
    <message>
        <source>PNG image (*.png)|*.png|JPG image (*.jpg)|*.jpg|BMP image (*.bmp)|*.bmp|</source>
        <translation>Imagem PNG (*.png)|*.png|Imagem JPG (*.jpg)|*.jpg|Imagem BMP (*.bmp)|*.bmp|</translation>
    </message>
    <message>
        <source>TXT file (*.txt)|*.txt|CSV with header (*.csv)|*.csv|CSV with header, decimal comma (*.csv)|*.csv|</source>
        <translation>Arquivo TXT (*.txt)|*.txt|CSV com cabeçalho (*.csv)|*.csv|CSV com cabeçalho, vírgula decimal (*.csv)|*.csv|</translation>
    </message>
    <message>
        <source>CSV file (*.csv)|*.csv|CSV file, decimal comma (*.csv)|*.csv|</source>
        <translation>Arquivo CSV (*.csv)|*.csv|Arquivo CSV, vírgula decimal (*.csv)|*.csv|</translation>
    </message>
    <message>
        <source>CSV with header (*.csv)|*.csv|CSV with header, decimal comma (*.csv)|*.csv|</source>
        <translation>CSV com cabeçalho (*.csv)|*.csv|CSV com cabeçalho, vírgula decimal (*.csv)|*.csv|</translation>
    </message>
</context>
<context>
    <name>FitStyle</name>
    <message>
        <source>difference-of-Gaussians fit</source>
        <translation>ajuste: diferença de gaussianas</translation>
    </message>
    <message>
        <source>ratio-of-Gaussians fit</source>
        <translation>ajuste: razão de gaussianas</translation>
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
        <translation>Guardado %1 substitui guardado %2, o mais antigo: no máximo %3.</translation>
    </message>
</context>
<context>
    <name>KeptOverlay</name>
    <message>
        <source>current run</source>
        <translation>execução atual</translation>
    </message>
</context>
<context>
    <name>KeptRuns</name>
    <message>
        <source>inverted grating, %1°</source>
        <translation>grade invertida, %1°</translation>
    </message>
    <message>
        <source>grating, %1°</source>
        <translation>grade, %1°</translation>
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
        <translation>intervalo %1–%2</translation>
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
        <translation>%1, r %2 em (%3, %4)</translation>
    </message>
    <message>
        <source>%1 r %2 at (%3, %4)</source>
        <translation>%1 r %2 em (%3, %4)</translation>
    </message>
</context>
<context>
    <name>LabReport</name>
    <message>
        <source>Virelon lab report</source>
        <translation>Relatório de laboratório do Virelon</translation>
    </message>
    <message>
        <source>%1, written by %2</source>
        <translation>%1, gerado por %2</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parâmetro</translation>
    </message>
    <message>
        <source>Code name</source>
        <translation>Nome no código</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidade</translation>
    </message>
    <message>
        <source>* changed from its default, which follows in brackets. A sweep centres the stimulus and grows it.</source>
        <translation>* alterado em relação ao padrão, que segue entre colchetes. Uma varredura centraliza o estímulo e o aumenta.</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parâmetros</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>none yet</source>
        <translation>nenhum ainda</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>pixels</translation>
    </message>
    <message>
        <source>longest path from the field to the soma</source>
        <translation>maior trajeto do campo ao soma</translation>
    </message>
    <message>
        <source>time units</source>
        <translation>unidades de tempo</translation>
    </message>
    <message>
        <source>longest delay of a signal to the soma</source>
        <translation>maior atraso de um sinal até o soma</translation>
    </message>
    <message>
        <source>first signal of a covered point arrives</source>
        <translation>chega o primeiro sinal de um ponto coberto</translation>
    </message>
    <message>
        <source>how long the stimulus stays on</source>
        <translation>quanto tempo o estímulo fica ligado</translation>
    </message>
    <message>
        <source>signal-on and signal-off phases together</source>
        <translation>fases de sinal ligado e desligado juntas</translation>
    </message>
    <message>
        <source>PSTH point</source>
        <translation>ponto do PSTH</translation>
    </message>
    <message>
        <source>last point of the signal-on phase</source>
        <translation>último ponto da fase de sinal ligado</translation>
    </message>
    <message>
        <source>end of the computed points</source>
        <translation>fim dos pontos calculados</translation>
    </message>
    <message>
        <source>Experiment radii</source>
        <translation>Raios do experimento</translation>
    </message>
    <message>
        <source>stimulus radii the last sweep computed</source>
        <translation>raios do estímulo calculados na última varredura</translation>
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
        <translation>Imagens</translation>
    </message>
    <message>
        <source>No sweep has been run yet.</source>
        <translation>Nenhuma varredura foi executada ainda.</translation>
    </message>
    <message>
        <source>Radius in pixels; mean spike frequency in spikes per time unit over %1 to %2 (the grid&apos;s numbers).</source>
        <translation>Raio em pixels; frequência média de disparo em potenciais de ação por unidade de tempo sobre %1 a %2 (os números da tabela).</translation>
    </message>
    <message>
        <source>PSTH points %1</source>
        <translation>pontos do PSTH %1</translation>
    </message>
    <message>
        <source>Experiment table</source>
        <translation>Tabela do experimento</translation>
    </message>
    <message>
        <source>Kept curve “%1”</source>
        <translation>Curva guardada “%1”</translation>
    </message>
    <message>
        <source>Radius in pixels; mean spike frequency in spikes per time unit, as the kept run recorded it.</source>
        <translation>Raio em pixels; frequência média de disparo em potenciais de ação por unidade de tempo, como a execução guardada a registrou.</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Raio</translation>
    </message>
    <message>
        <source>Mean spike frequency</source>
        <translation>Frequência média de disparo</translation>
    </message>
    <message>
        <source>Virelon lab report, %1</source>
        <translation>Relatório de laboratório do Virelon, %1</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source>current run</source>
        <translation>execução atual</translation>
    </message>
    <message>
        <source>undefined</source>
        <translation>indefinido</translation>
    </message>
    <message>
        <source>on a bound</source>
        <translation>em um limite</translation>
    </message>
    <message>
        <source>Area-summation analysis of the experiment&apos;s curves</source>
        <translation>Análise de somação espacial das curvas do experimento</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Curva</translation>
    </message>
    <message>
        <source>Why a value is undefined or on a bound</source>
        <translation>Por que um valor é indefinido ou está em um limite</translation>
    </message>
    <message>
        <source>Trials drawn from the PSTH as the rate (floored at zero): raster and counted PSTH</source>
        <translation>Ensaios sorteados do PSTH como taxa (limitada em zero): raster e PSTH contado</translation>
    </message>
    <message>
        <source>Spikes</source>
        <translation>Potenciais de ação</translation>
    </message>
    <message>
        <source>Profile, map and frequency</source>
        <translation>Perfil, mapa e frequência</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>The language changes when Virelon is started again.</source>
        <translation>O idioma muda quando o Virelon for iniciado novamente.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>Idioma da área de trabalho</translation>
    </message>
</context>
<context>
    <name>Legend</name>
    <message>
        <source>Color markings and their meanings</source>
        <translation>Cores e seu significado</translation>
    </message>
    <message>
        <source>Stimulus signal field (white)</source>
        <translation>Área do estímulo (branco)</translation>
    </message>
    <message>
        <source>Peri-stimulus-time-histogram (PSTH):</source>
        <translation>Histograma peri-estímulo (PSTH):</translation>
    </message>
    <message>
        <source>signal ON (yellow)</source>
        <translation>sinal ON (amarelo)</translation>
    </message>
    <message>
        <source>signal OFF (gray)</source>
        <translation>sinal OFF (cinza)</translation>
    </message>
    <message>
        <source>Receptive field of the neuron:</source>
        <translation>Campo receptivo do neurônio:</translation>
    </message>
    <message>
        <source>ON field (green)</source>
        <translation>campo ON (verde)</translation>
    </message>
    <message>
        <source>OFF field (red)</source>
        <translation>campo OFF (vermelho)</translation>
    </message>
    <message>
        <source>end of field (blue)</source>
        <translation>borda do campo (azul)</translation>
    </message>
    <message>
        <source>signal ON (orange)</source>
        <translation>sinal ON (laranja)</translation>
    </message>
    <message>
        <source>signal OFF (blue)</source>
        <translation>sinal OFF (azul)</translation>
    </message>
    <message>
        <source>ON field (blue)</source>
        <translation>campo ON (azul)</translation>
    </message>
    <message>
        <source>OFF field (orange)</source>
        <translation>campo OFF (laranja)</translation>
    </message>
    <message>
        <source>end of field (white)</source>
        <translation>borda do campo (branco)</translation>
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
        <translation>Disco ou grade</translation>
    </message>
    <message>
        <source>Save as lesson</source>
        <translation>Salvar como lição</translation>
    </message>
    <message>
        <source>Shown in the caption and above the instructions</source>
        <translation>Exibido na barra de título e acima das instruções</translation>
    </message>
    <message>
        <source>What the students do, one step a line</source>
        <translation>O que os estudantes fazem, um passo por linha</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>&amp;Título:</translation>
    </message>
    <message>
        <source>&amp;Instructions:</source>
        <translation>&amp;Instruções:</translation>
    </message>
    <message>
        <source>Every language</source>
        <translation>Todos os idiomas</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>Salvar...</translation>
    </message>
    <message>
        <source>The lesson hides the field from view, not from a determined student: the file is plain text.</source>
        <translation>A lição esconde o campo da vista, não de um estudante determinado: o arquivo é texto puro.</translation>
    </message>
    <message>
        <source>What the student may see and change</source>
        <translation>O que o estudante pode ver e alterar</translation>
    </message>
    <message>
        <source>&amp;Hide the receptive field</source>
        <translation>&amp;Ocultar o campo receptivo</translation>
    </message>
    <message>
        <source>The field picture shows an empty field of the right size, and the field&apos;s five parameters show no value and cannot be changed.</source>
        <translation>A imagem do campo mostra um campo vazio do tamanho certo, e os cinco parâmetros do campo não mostram valor e não podem ser alterados.</translation>
    </message>
    <message>
        <source>Allow the student to &amp;reveal the field</source>
        <translation>Permitir ao estudante &amp;revelar o campo</translation>
    </message>
    <message>
        <source>&quot;Reveal field&quot; then shows the true field under the student&apos;s marks, with a score.</source>
        <translation>&quot;Revelar campo&quot; mostra então o campo verdadeiro sob as marcas do estudante, com uma pontuação.</translation>
    </message>
    <message>
        <source>&amp;Lock these parameters:</source>
        <translation>&amp;Bloquear estes parâmetros:</translation>
    </message>
    <message>
        <source>A &amp;different neuron for each student</source>
        <translation>Um neurônio &amp;diferente para cada estudante</translation>
    </message>
    <message>
        <source>Each student types a seed, a whole number; the checked parameters are drawn from it within their ranges. The same seed gives the same neuron, so you can recreate any student&apos;s.</source>
        <translation>Cada estudante digita uma semente, um número inteiro; os parâmetros marcados são sorteados a partir dela dentro dos seus intervalos. A mesma semente dá o mesmo neurônio, então você pode recriar o de qualquer estudante.</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parâmetro</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Até</translation>
    </message>
    <message>
        <source>%1, in %2</source>
        <translation>%1, em %2</translation>
    </message>
    <message>
        <source>Check at least one parameter to draw, or uncheck &quot;A different neuron for each student&quot;.</source>
        <translation>Marque pelo menos um parâmetro para sortear, ou desmarque &quot;Um neurônio diferente para cada estudante&quot;.</translation>
    </message>
    <message>
        <source>more than 10^15</source>
        <translation>mais de 10^15</translation>
    </message>
    <message>
        <source>These ranges allow 1 neuron on the sliders&apos; steps: every student gets the same.</source>
        <translation>Estes intervalos permitem 1 neurônio nos passos dos controles deslizantes: todos os estudantes recebem o mesmo.</translation>
    </message>
    <message>
        <source>These ranges allow %1 distinct neurons on the sliders&apos; steps.</source>
        <translation>Estes intervalos permitem %1 neurônios distintos nos passos dos controles deslizantes.</translation>
    </message>
    <message>
        <source>Too few for a class of %1: the chance that no two students share a neuron is only %2 %. Widen the ranges or draw more parameters.</source>
        <translation>Poucos demais para uma turma de %1: a chance de que nenhum par de estudantes compartilhe um neurônio é de apenas %2 %. Amplie os intervalos ou sorteie mais parâmetros.</translation>
    </message>
    <message>
        <source>Offer the automatic &amp;map before the reveal</source>
        <translation>Oferecer o &amp;mapa automático antes da revelação</translation>
    </message>
    <message>
        <source>&quot;Profile, map and frequency&quot; then offers the 2-D map, which shows the field, while it is hidden.</source>
        <translation>&quot;Perfil, mapa e frequência&quot; passa a oferecer o mapa 2D, que mostra o campo, enquanto ele está oculto.</translation>
    </message>
</context>
<context>
    <name>LessonMode</name>
    <message>
        <source>Revealed: %1 of %2 marks right; the ON centre&apos;s radius is %3 pixels, your ON marks suggest %4.</source>
        <translation>Revelado: %1 de %2 marcas corretas; o raio do centro ON é de %3 pixels, suas marcas ON sugerem %4.</translation>
    </message>
    <message>
        <source>Seed %1</source>
        <translation>Semente %1</translation>
    </message>
    <message>
        <source>%1, seed %2</source>
        <translation>%1, semente %2</translation>
    </message>
    <message>
        <source>The marks of your map have not been saved. Save them before the lesson closes?</source>
        <translation>As marcas do seu mapa não foram salvas. Salvá-las antes de fechar a lição?</translation>
    </message>
    <message>
        <source>Marks: %1 (&quot;+&quot; ON, &quot;-&quot; OFF).</source>
        <translation>Marcas: %1 (&quot;+&quot; ON, &quot;-&quot; OFF).</translation>
    </message>
    <message>
        <source>Not revealed yet: the marks are shown over the empty field.</source>
        <translation>Ainda não revelado: as marcas aparecem sobre o campo vazio.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a seed: type %2.</source>
        <translation>&quot;%1&quot; não é uma semente: digite %2.</translation>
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
        <translation>vermelho</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>azul</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>amarelo</translation>
    </message>
    <message>
        <source>gray</source>
        <translation>cinza</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>laranja</translation>
    </message>
    <message>
        <source>white</source>
        <translation>branco</translation>
    </message>
    <message>
        <source>dark gray</source>
        <translation>cinza-escuro</translation>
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
        <translation>de {from} até o ponto em que o estímulo é desligado</translation>
    </message>
    <message>
        <source>Radius of receptive field</source>
        <translation>Raio do campo receptivo</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>pixels</translation>
    </message>
    <message>
        <source>The radius of the receptive field in {unit}, {range}.</source>
        <translation>O raio do campo receptivo em {unit}, {range}.</translation>
    </message>
    <message>
        <source>It is a result: the program finds it from the distance to the soma and parameters #1 and #2, so it cannot be typed.</source>
        <translation>É um resultado: o programa o obtém da distância ao soma e dos parâmetros nº 1 e nº 2, por isso não pode ser digitado.</translation>
    </message>
    <message>
        <source>Dendritic attenuation (exponential decay constant)</source>
        <translation>Atenuação dendrítica (constante de decaimento exponencial)</translation>
    </message>
    <message>
        <source>per pixel of path</source>
        <translation>por pixel de trajeto</translation>
    </message>
    <message>
        <source>Dendritic attenuation: how fast a signal fades on its way to the soma, {unit}, {range}.</source>
        <translation>Atenuação dendrítica: com que rapidez um sinal enfraquece no caminho até o soma, {unit}, {range}.</translation>
    </message>
    <message>
        <source>Larger values make the outer parts of the field weaker.</source>
        <translation>Valores maiores enfraquecem as partes externas do campo.</translation>
    </message>
    <message>
        <source>Distance to soma</source>
        <translation>Distância ao soma</translation>
    </message>
    <message>
        <source>How far beneath the centre of the field the soma lies, in {unit}, {range}.</source>
        <translation>A que distância abaixo do centro do campo fica o soma, em {unit}, {range}.</translation>
    </message>
    <message>
        <source>Signals travel from every point of the field to the soma.</source>
        <translation>Os sinais viajam de cada ponto do campo até o soma.</translation>
    </message>
    <message>
        <source>Parameter #1</source>
        <translation>Parâmetro nº 1</translation>
    </message>
    <message>
        <source>pixels per time unit</source>
        <translation>pixels por unidade de tempo</translation>
    </message>
    <message>
        <source>{caption}: the speed of a signal on its way to the soma, in {unit}, {range}.</source>
        <translation>{caption}: a velocidade de um sinal no caminho até o soma, em {unit}, {range}.</translation>
    </message>
    <message>
        <source>Parameter #2</source>
        <translation>Parâmetro nº 2</translation>
    </message>
    <message>
        <source>time units</source>
        <translation>unidades de tempo</translation>
    </message>
    <message>
        <source>{caption}: the period of the signal, in {unit}, {range}.</source>
        <translation>{caption}: o período do sinal, em {unit}, {range}.</translation>
    </message>
    <message>
        <source>Size of stimulus</source>
        <translation>Tamanho do estímulo</translation>
    </message>
    <message>
        <source>The radius of the stimulus disc in {unit}, {range}; for a grating, half the width of one bar.</source>
        <translation>O raio do disco estímulo em {unit}, {range}; para uma grade, metade da largura de uma barra.</translation>
    </message>
    <message>
        <source>Stimulus X offset</source>
        <translation>Deslocamento X do estímulo</translation>
    </message>
    <message>
        <source>How far the stimulus centre lies right (+) or left (-) of the field centre, in {unit}, {range}.</source>
        <translation>A que distância o centro do estímulo fica à direita (+) ou à esquerda (-) do centro do campo, em {unit}, {range}.</translation>
    </message>
    <message>
        <source>Stimulus Y offset</source>
        <translation>Deslocamento Y do estímulo</translation>
    </message>
    <message>
        <source>How far the stimulus centre lies above (+) or below (-) the field centre, in {unit}, {range}.</source>
        <translation>A que distância o centro do estímulo fica acima (+) ou abaixo (-) do centro do campo, em {unit}, {range}.</translation>
    </message>
    <message>
        <source>Rotation of stimulus (degrees)</source>
        <translation>Rotação do estímulo (graus)</translation>
    </message>
    <message>
        <source>degrees</source>
        <translation>graus</translation>
    </message>
    <message>
        <source>The angle of the grating&apos;s bars, in {unit}, {range}.</source>
        <translation>O ângulo das barras da grade, em {unit}, {range}.</translation>
    </message>
    <message>
        <source>Spontaneous activity</source>
        <translation>Atividade espontânea</translation>
    </message>
    <message>
        <source>spikes per time unit</source>
        <translation>potenciais de ação por unidade de tempo</translation>
    </message>
    <message>
        <source>The {unit} the neuron fires without any stimulus, {range}.</source>
        <translation>Os {unit} que o neurônio dispara sem nenhum estímulo, {range}.</translation>
    </message>
    <message>
        <source>It is added to every point of the PSTH.</source>
        <translation>Ela é somada a cada ponto do PSTH.</translation>
    </message>
    <message>
        <source>Time scale</source>
        <translation>Escala de tempo</translation>
    </message>
    <message>
        <source>The time between two points of the PSTH, in {unit}, {range}.</source>
        <translation>O tempo entre dois pontos do PSTH, em {unit}, {range}.</translation>
    </message>
    <message>
        <source>Smaller values show the response in more detail but a shorter stretch of time.</source>
        <translation>Valores menores mostram a resposta com mais detalhe, mas por um trecho de tempo menor.</translation>
    </message>
    <message>
        <source>begin from (PSTH output starting point)</source>
        <translation>início em (primeiro ponto do PSTH)</translation>
    </message>
    <message>
        <source>PSTH points</source>
        <translation>pontos do PSTH</translation>
    </message>
    <message>
        <source>The first PSTH point of the range the experiment averages, {range}.</source>
        <translation>O primeiro ponto do PSTH do intervalo que o experimento promedia, {range}.</translation>
    </message>
    <message>
        <source>The range is marked on the PSTH picture.</source>
        <translation>O intervalo é marcado na imagem do PSTH.</translation>
    </message>
    <message>
        <source>end at (PSTH output ending point)</source>
        <translation>fim em (último ponto do PSTH)</translation>
    </message>
    <message>
        <source>The PSTH point where the averaged range ends, {range}; this point itself is not included.</source>
        <translation>O ponto do PSTH onde termina o intervalo promediado, {range}; este ponto não é incluído.</translation>
    </message>
    <message>
        <source>Stimulus type</source>
        <translation>Tipo de estímulo</translation>
    </message>
    <message>
        <source>1 circular or 2 grating</source>
        <translation>1 circular ou 2 grade</translation>
    </message>
    <message>
        <source>Inverted stimulus</source>
        <translation>Estímulo invertido</translation>
    </message>
    <message>
        <source>1 yes or 0 no</source>
        <translation>1 sim ou 0 não</translation>
    </message>
    <message>
        <source>With parameter #2 it sets the size of the centre and of the surround ring of the opposite sign (an ON centre has an OFF ring, an OFF centre an ON ring).</source>
        <translation>Com o parâmetro nº 2 define o tamanho do centro e do anel periférico de sinal oposto (um centro ON tem um anel OFF, um centro OFF um anel ON).</translation>
    </message>
    <message>
        <source>Speed times period is the wavelength that shapes the centre and its surround ring of the opposite sign.</source>
        <translation>A velocidade vezes o período é o comprimento de onda que dá forma ao centro e ao seu anel periférico de sinal oposto.</translation>
    </message>
    <message>
        <source>At no rotation the bars are vertical; a larger angle turns them anticlockwise, and a right angle makes them horizontal.</source>
        <translation>Sem rotação as barras ficam verticais; um ângulo maior as gira no sentido anti-horário, e um ângulo reto as deixa horizontais.</translation>
    </message>
</context>
<context>
    <name>ProbeCharts</name>
    <message>
        <source>spatial frequency (cycles per 100 pixels)</source>
        <translation>frequência espacial (ciclos por 100 pixels)</translation>
    </message>
    <message>
        <source>mean response</source>
        <translation>resposta média</translation>
    </message>
    <message>
        <source>spontaneous activity</source>
        <translation>atividade espontânea</translation>
    </message>
    <message>
        <source>crossings</source>
        <translation>cruzamentos</translation>
    </message>
    <message>
        <source>x, y: pixels right and up from the centre</source>
        <translation>x, y: pixels à direita e para cima a partir do centro</translation>
    </message>
    <message>
        <source>mean spike frequency (spikes per time unit)</source>
        <translation>frequência média de disparo (potenciais de ação por unidade de tempo)</translation>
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
        <translation>Perfil, mapa e frequência</translation>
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
        <translation>Frequência espacial</translation>
    </message>
    <message>
        <source>Experiment</source>
        <translation>Experimento</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Executar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Experiment progress</source>
        <translation>Progresso</translation>
    </message>
    <message>
        <source>Disc radius</source>
        <translation>Raio</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Passo</translation>
    </message>
    <message>
        <source>Angle (°)</source>
        <translation>Ângulo (°)</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Até</translation>
    </message>
    <message>
        <source>auto</source>
        <translation>auto</translation>
    </message>
    <message>
        <source>Widths</source>
        <translation>Larguras</translation>
    </message>
    <message>
        <source>Number of bar widths</source>
        <translation>Número de larguras de barra</translation>
    </message>
    <message>
        <source>Picture of the experiment</source>
        <translation>Imagem do experimento</translation>
    </message>
    <message>
        <source>Save CSV...</source>
        <translation>Salvar CSV...</translation>
    </message>
    <message>
        <source>Save matrix CSV...</source>
        <translation>Salvar matriz CSV...</translation>
    </message>
    <message>
        <source>Copy data</source>
        <translation>Copiar dados</translation>
    </message>
    <message>
        <source>This lesson does not offer the automatic map before its field is revealed.</source>
        <translation>Esta lição não oferece o mapa automático antes de o campo ser revelado.</translation>
    </message>
    <message>
        <source>spikes per time unit</source>
        <translation>PA por unidade de tempo</translation>
    </message>
    <message>
        <source>undefined</source>
        <translation>indefinido</translation>
    </message>
    <message>
        <source>2-D response map</source>
        <translation>Mapa 2D de respostas</translation>
    </message>
    <message>
        <source>Excitatory area: %1 square pixels; suppressive area: %2 square pixels</source>
        <translation>Área excitatória: %1 pixels quadrados; área supressora: %2 pixels quadrados</translation>
    </message>
    <message>
        <source>position along the line (pixels)</source>
        <translation>posição ao longo da linha (pixels)</translation>
    </message>
    <message>
        <source>Centre width: %1 pixels; surround extent: %2 pixels</source>
        <translation>Largura do centro: %1 pixels; extensão da periferia: %2 pixels</translation>
    </message>
    <message>
        <source>Peak %1 at %2; trough %3 at %4</source>
        <translation>Pico %1 em %2; vale %3 em %4</translation>
    </message>
    <message>
        <source>Crossings of the spontaneous activity: %1</source>
        <translation>Cruzamentos da atividade espontânea: %1</translation>
    </message>
    <message>
        <source>bar width (pixels)</source>
        <translation>largura de barra (pixels)</translation>
    </message>
    <message>
        <source>Spatial-frequency tuning</source>
        <translation>Sintonia de frequência espacial</translation>
    </message>
    <message>
        <source>Preferred spatial frequency: %1 cycles per 100 pixels (bar width %2); peak %3</source>
        <translation>Frequência espacial preferida: %1 ciclos por 100 pixels (largura de barra %2); pico %3</translation>
    </message>
    <message>
        <source>Bandwidth at half height: %1 octaves; low-frequency attenuation: %2</source>
        <translation>Largura de banda a meia altura: %1 oitavas; atenuação de baixas frequências: %2</translation>
    </message>
    <message>
        <source>Spontaneous activity: %1 %2; %3 of %4 steps computed</source>
        <translation>Atividade espontânea: %1 %2; %3 de %4 passos calculados</translation>
    </message>
    <message>
        <source>Save picture...</source>
        <translation>Salvar imagem...</translation>
    </message>
    <message>
        <source>Keep curve</source>
        <translation>Guardar curva</translation>
    </message>
    <message>
        <source>Clear kept</source>
        <translation>Limpar tudo</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation>Copiar imagem</translation>
    </message>
    <message>
        <source>run %1: widths %2 to %3</source>
        <translation>execução %1: larguras de %2 a %3</translation>
    </message>
    <message>
        <source>run %1: radius %2, step %3, %4°</source>
        <translation>execução %1: raio %2, passo %3, %4°</translation>
    </message>
    <message>
        <source>Beside the marked map</source>
        <translation>Ao lado do mapa marcado</translation>
    </message>
    <message>
        <source>In a lesson, the automatic map beside the student&apos;s marks, at the same scale and orientation.</source>
        <translation>Em uma lição, o mapa automático ao lado das marcas do estudante, na mesma escala e orientação.</translation>
    </message>
    <message>
        <source>Save figure...</source>
        <translation>Salvar figura...</translation>
    </message>
    <message>
        <source>the mean over PSTH points %1 to %2</source>
        <translation>a média sobre os pontos %1 a %2 do PSTH</translation>
    </message>
    <message>
        <source>A disc of radius %1 at positions %2 to %3 in steps of %4 along the line at %5°; %6</source>
        <translation>Um disco de raio %1 nas posições %2 a %3 em passos de %4 ao longo da linha a %5°; %6</translation>
    </message>
    <message>
        <source>A disc of radius %1 on a grid of step %2 over the field&apos;s square; %3</source>
        <translation>Um disco de raio %1 em uma grade de passo %2 sobre o quadrado do campo; %3</translation>
    </message>
    <message>
        <source>A centred grating of %1 bar widths from %2 to %3 in logarithmic steps; %4</source>
        <translation>Uma grade centralizada de %1 larguras de barra de %2 a %3 em passos logarítmicos; %4</translation>
    </message>
</context>
<context>
    <name>PsthTab</name>
    <message>
        <source>Peri-stimulus-time-histogram (PSTH)</source>
        <translation>Histograma peri-estímulo (PSTH)</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Spike frequency</source>
        <translation>Frequência de disparo</translation>
    </message>
    <message>
        <source>PSTH table</source>
        <translation>Tabela do PSTH</translation>
    </message>
    <message>
        <source>The PSTH point by point: time and spike frequency.</source>
        <translation>O PSTH ponto a ponto: tempo e frequência de disparo.</translation>
    </message>
    <message>
        <source>Fixed scale</source>
        <translation>Escala fixa</translation>
    </message>
    <message>
        <source>&lt;p&gt;Keeps the chart&apos;s value axis while you probe, so that the responses at different stimulus positions compare by eye. The axis grows only to show a response that would not fit.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Mantém o eixo de valores do gráfico enquanto você explora, para comparar a olho as respostas em diferentes posições do estímulo. O eixo só cresce para mostrar uma resposta que não caberia.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>QtDialogs</name>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Continue to go on working, or end the program.</source>
        <translation>Continuar para seguir trabalhando, ou encerrar o programa.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>End program</source>
        <translation>Encerrar o programa</translation>
    </message>
    <message>
        <source>Confirm replace</source>
        <translation>Confirmar substituição</translation>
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
        <translation>um número inteiro de 0 a 4294967295</translation>
    </message>
</context>
<context>
    <name>SoundOutput</name>
    <message>
        <source>No sound: the desktop offers no sound output (no sound server or device).</source>
        <translation>Sem som: a área de trabalho não oferece saída de som (nem servidor nem dispositivo de som).</translation>
    </message>
    <message>
        <source>No sound: the sound output takes no 16-bit mono at 48 kHz.</source>
        <translation>Sem som: a saída de som não aceita mono de 16 bits a 48 kHz.</translation>
    </message>
    <message>
        <source>No sound: the sound server refused to play (error %1).</source>
        <translation>Sem som: o servidor de som recusou a reprodução (erro %1).</translation>
    </message>
</context>
<context>
    <name>SpikesPicture</name>
    <message>
        <source>Raster: %1 trials, seed %2, refractory period %3</source>
        <translation>Raster: %1 ensaios, semente %2, período refratário %3</translation>
    </message>
    <message>
        <source>trial</source>
        <translation>ensaio</translation>
    </message>
    <message>
        <source>time from the signal&apos;s onset [time units]</source>
        <translation>tempo desde o início do sinal [unidades de tempo]</translation>
    </message>
    <message>
        <source>spikes per time unit</source>
        <translation>PA por unidade de tempo</translation>
    </message>
    <message>
        <source>counted, bins of %1</source>
        <translation>contado, classes de %1</translation>
    </message>
    <message>
        <source>rate, floored at 0</source>
        <translation>taxa, limitada em 0</translation>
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
        <translation>Estímulo de grade</translation>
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
        <translation>Executar experimento</translation>
    </message>
    <message>
        <source>Stop experiment</source>
        <translation>Parar experimento</translation>
    </message>
    <message>
        <source>Reset circular experiment settings</source>
        <translation>Redefinir ajustes do experimento circular</translation>
    </message>
    <message>
        <source>Keep curve</source>
        <translation>Guardar curva</translation>
    </message>
    <message>
        <source>Clear kept</source>
        <translation>Limpar tudo</translation>
    </message>
    <message>
        <source>Calculate peri-stimulus-time-histogram (PSTH)</source>
        <translation>Calcular o histograma peri-estímulo (PSTH)</translation>
    </message>
    <message>
        <source>Reset PSTH settings</source>
        <translation>Redefinir ajustes do PSTH</translation>
    </message>
    <message>
        <source>Keep PSTH</source>
        <translation>Guardar PSTH</translation>
    </message>
    <message>
        <source>Create neuron</source>
        <translation>Criar neurônio</translation>
    </message>
    <message>
        <source>Reset neuron  settings</source>
        <translation>Redefinir ajustes do neurônio</translation>
    </message>
    <message>
        <source>Create stimulus</source>
        <translation>Criar estímulo</translation>
    </message>
    <message>
        <source>Reset stimulus  settings</source>
        <translation>Redefinir ajustes do estímulo</translation>
    </message>
</context>
<context>
    <name>Tooltips</name>
    <message>
        <source>Type a value and press Enter; the next experiment uses it.</source>
        <translation>Digite um valor e pressione Enter; o próximo experimento o usa.</translation>
    </message>
    <message>
        <source>Type a value and press Enter to rebuild the receptive field.</source>
        <translation>Digite um valor e pressione Enter para reconstruir o campo receptivo.</translation>
    </message>
    <message>
        <source>Type a value and press Enter to rebuild the stimulus.</source>
        <translation>Digite um valor e pressione Enter para reconstruir o estímulo.</translation>
    </message>
    <message>
        <source>Type a value and press Enter to recompute the PSTH.</source>
        <translation>Digite um valor e pressione Enter para recalcular o PSTH.</translation>
    </message>
    <message>
        <source>Type a value and press Enter.</source>
        <translation>Digite um valor e pressione Enter.</translation>
    </message>
    <message>
        <source>The edit takes no minus sign: set a negative value with the slider or by dragging the stimulus in the picture.</source>
        <translation>O campo não aceita sinal de menos: defina um valor negativo com o controle deslizante ou arrastando o estímulo na imagem.</translation>
    </message>
    <message>
        <source>The edit takes no minus sign: set a negative value with the slider.</source>
        <translation>O campo não aceita sinal de menos: defina um valor negativo com o controle deslizante.</translation>
    </message>
    <message>
        <source>Drag the slider; the next experiment uses the new value.</source>
        <translation>Arraste o controle deslizante; o próximo experimento usa o novo valor.</translation>
    </message>
    <message>
        <source>Drag the slider; the receptive field is rebuilt when you let go.</source>
        <translation>Arraste o controle deslizante; o campo receptivo é reconstruído ao soltar.</translation>
    </message>
    <message>
        <source>Drag the slider to preview; the stimulus is rebuilt when you let go.</source>
        <translation>Arraste o controle deslizante para pré-visualizar; o estímulo é reconstruído ao soltar.</translation>
    </message>
    <message>
        <source>Drag the slider; the stimulus is rebuilt when you let go.</source>
        <translation>Arraste o controle deslizante; o estímulo é reconstruído ao soltar.</translation>
    </message>
    <message>
        <source>Drag the slider; the PSTH is recomputed when you let go.</source>
        <translation>Arraste o controle deslizante; o PSTH é recalculado ao soltar.</translation>
    </message>
    <message>
        <source>Drag the slider.</source>
        <translation>Arraste o controle deslizante.</translation>
    </message>
    <message>
        <source>File: load and save parameters, save pictures and data. Edit: copy them to the clipboard. Help: about the program.</source>
        <translation>Arquivo: carregar e salvar parâmetros, salvar imagens e dados. Editar: copiá-los para a área de transferência. Ajuda: sobre o programa.</translation>
    </message>
    <message>
        <source>Each tab shows its own picture on the left. Ctrl+Tab moves to the next tab.</source>
        <translation>Cada aba mostra sua própria imagem à esquerda. Ctrl+Tab passa para a próxima aba.</translation>
    </message>
    <message>
        <source>The neuron&apos;s receptive field: how the field is built from the dendrites.</source>
        <translation>O campo receptivo do neurônio: como o campo se forma a partir dos dendritos.</translation>
    </message>
    <message>
        <source>The light stimulus shown to the neuron: a disc or a grating.</source>
        <translation>O estímulo luminoso apresentado ao neurônio: um disco ou uma grade.</translation>
    </message>
    <message>
        <source>The peri-stimulus time histogram: the neuron&apos;s spikes per time unit while the stimulus is on and after it is switched off.</source>
        <translation>O histograma peri-estímulo: os potenciais de ação do neurônio por unidade de tempo enquanto o estímulo está ligado e depois de desligado.</translation>
    </message>
    <message>
        <source>About the program and where it keeps its settings.</source>
        <translation>Sobre o programa e onde ele guarda suas configurações.</translation>
    </message>
    <message>
        <source>The kind of stimulus: a bright disc or a grating of bright bars.</source>
        <translation>O tipo de estímulo: um disco claro ou uma grade de barras claras.</translation>
    </message>
    <message>
        <source>A bright disc of the given size at the given offset from the field centre.</source>
        <translation>Um disco claro do tamanho indicado com o deslocamento indicado em relação ao centro do campo.</translation>
    </message>
    <message>
        <source>Parallel bright bars, each twice the stimulus size wide, turned by the rotation angle.</source>
        <translation>Barras claras paralelas, cada uma com o dobro do tamanho do estímulo de largura, giradas pelo ângulo de rotação.</translation>
    </message>
    <message>
        <source>Swap light and dark: everything but the disc or the bars is lit.</source>
        <translation>Trocar claro e escuro: tudo fica iluminado exceto o disco ou as barras.</translation>
    </message>
    <message>
        <source>Put the receptive field&apos;s parameters back to their start values and rebuild it.</source>
        <translation>Voltar os parâmetros do campo receptivo aos valores iniciais e reconstruí-lo.</translation>
    </message>
    <message>
        <source>Put the stimulus parameters back to their start values and rebuild it.</source>
        <translation>Voltar os parâmetros do estímulo aos valores iniciais e reconstruí-lo.</translation>
    </message>
    <message>
        <source>Put the spontaneous activity and the time scale back to their start values.</source>
        <translation>Voltar a atividade espontânea e a escala de tempo aos valores iniciais.</translation>
    </message>
    <message>
        <source>Put the averaged range of PSTH points back to its start values.</source>
        <translation>Voltar o intervalo promediado de pontos do PSTH aos valores iniciais.</translation>
    </message>
    <message>
        <source>Start the experiment: a centred disc from radius 0 (a grating from 1) up to one pixel less than the field radius, one PSTH per radius.</source>
        <translation>Iniciar o experimento: um disco centrado do raio 0 (uma grade a partir de 1) até um pixel a menos que o raio do campo, um PSTH por raio.</translation>
    </message>
    <message>
        <source>Stop the experiment after the radius being computed; the radii computed so far are kept.</source>
        <translation>Parar o experimento depois do raio em cálculo; os raios calculados até agora são mantidos.</translation>
    </message>
    <message>
        <source>How far the running experiment has come.</source>
        <translation>Quanto o experimento em andamento já avançou.</translation>
    </message>
    <message>
        <source>How far the running experiment has come, as a share of the field radius.</source>
        <translation>Quanto o experimento em andamento já avançou, como fração do raio do campo.</translation>
    </message>
    <message>
        <source>The experiment averages the PSTH over the points from the first up to, but not including, the last.</source>
        <translation>O experimento faz a média do PSTH sobre os pontos do primeiro até o último, sem incluí-lo.</translation>
    </message>
    <message>
        <source>One row per PSTH point: the point number and the spikes per time unit at that point.</source>
        <translation>Uma linha por ponto do PSTH: o número do ponto e os potenciais de ação por unidade de tempo nesse ponto.</translation>
    </message>
    <message>
        <source>One row per stimulus radius in pixels: the mean spikes per time unit over the chosen range of PSTH points.</source>
        <translation>Uma linha por raio do estímulo em pixels: os potenciais de ação médios por unidade de tempo sobre o intervalo escolhido de pontos do PSTH.</translation>
    </message>
    <message>
        <source>Keep this curve to compare with the next runs (Ctrl+K): it is drawn in colour under the current one and listed in a column of its own. Up to eight; a ninth replaces the oldest.</source>
        <translation>Guardar esta curva para comparar com as próximas execuções (Ctrl+K): ela é desenhada em cor sob a atual e listada numa coluna própria. Até oito; uma nona substitui a mais antiga.</translation>
    </message>
    <message>
        <source>Remove every kept curve.</source>
        <translation>Remover todas as curvas guardadas.</translation>
    </message>
    <message>
        <source>Keep this PSTH to compare with the next runs (Ctrl+K): it is drawn in colour over the bars and listed in a column of its own. Up to eight; a ninth replaces the oldest.</source>
        <translation>Guardar este PSTH para comparar com as próximas execuções (Ctrl+K): ele é desenhado em cor sobre as barras e listado numa coluna própria. Até oito; um nono substitui o mais antigo.</translation>
    </message>
    <message>
        <source>Remove every kept PSTH.</source>
        <translation>Remover todos os PSTH guardados.</translation>
    </message>
    <message>
        <source>Which kept PSTH a ninth one replaced.</source>
        <translation>Qual PSTH guardado um nono substituiu.</translation>
    </message>
    <message>
        <source>What the colours in the pictures mean.</source>
        <translation>O que significam as cores das imagens.</translation>
    </message>
    <message>
        <source>The stimulus is drawn as a brightened area over the receptive field.</source>
        <translation>O estímulo é desenhado como uma área clareada sobre o campo receptivo.</translation>
    </message>
    <message>
        <source>In the PSTH picture, the bar colour shows whether the stimulus is on. Silver lines mark the switch-off and the end of the run.</source>
        <translation>Na imagem do PSTH, a cor das barras indica se o estímulo está ligado. Linhas prateadas marcam o desligamento e o fim do registro.</translation>
    </message>
    <message>
        <source>In the receptive-field picture, the colour shows how light at a point acts on the neuron.</source>
        <translation>Na imagem do campo receptivo, a cor indica como a luz num ponto age sobre o neurônio.</translation>
    </message>
    <message>
        <source>%1 bars: points while the stimulus is on.</source>
        <translation>Barras em %1: pontos enquanto o estímulo está ligado.</translation>
    </message>
    <message>
        <source>%1 bars: points after the stimulus is switched off.</source>
        <translation>Barras em %1: pontos depois que o estímulo é desligado.</translation>
    </message>
    <message>
        <source>%1: light here raises the neuron&apos;s firing (ON field).</source>
        <translation>%1: aqui a luz aumenta o disparo do neurônio (campo ON).</translation>
    </message>
    <message>
        <source>%1: light here lowers the neuron&apos;s firing (OFF field).</source>
        <translation>%1: aqui a luz reduz o disparo do neurônio (campo OFF).</translation>
    </message>
    <message>
        <source>%1: the rim where the receptive field ends.</source>
        <translation>%1: a borda onde termina o campo receptivo.</translation>
    </message>
    <message>
        <source>The stimulus, brightened over the receptive field. Drag inside the disc to move it; drag near its edge to change its size.</source>
        <translation>O estímulo, clareado sobre o campo receptivo. Arraste dentro do disco para movê-lo; perto da borda para mudar o tamanho.</translation>
    </message>
    <message>
        <source>The PSTH: spikes per time unit against time. %1 bars while the stimulus is on, %2 after; silver lines mark the switch-off and the end of the run.</source>
        <translation>O PSTH: potenciais de ação por unidade de tempo em função do tempo. Barras em %1 enquanto o estímulo está ligado, em %2 depois; linhas prateadas marcam o desligamento e o fim do registro.</translation>
    </message>
    <message>
        <source>The experiment: the mean spikes per time unit against the radius of the centred stimulus.</source>
        <translation>O experimento: os potenciais de ação médios por unidade de tempo em função do raio do estímulo centrado.</translation>
    </message>
    <message>
        <source>The receptive field: %1 ON field, %2 OFF field, %3 rim. Light on %1 raises the firing, light on %2 lowers it.</source>
        <translation>O campo receptivo: campo ON em %1, campo OFF em %2, borda em %3. A luz sobre o %1 aumenta o disparo, sobre o %2 o reduz.</translation>
    </message>
    <message>
        <source>The experiment: a centred stimulus grows step by step, a disc by its radius or a grating by its half bar width, and the mean response is recorded for every step.</source>
        <translation>O experimento: um estímulo centrado cresce passo a passo, um disco pelo raio ou uma grade pela meia largura de barra, e a resposta média é registrada a cada passo.</translation>
    </message>
    <message>
        <source>Summarise the experiment&apos;s curve and every kept one: preferred radius, suppression indices, the sizes the papers report, and two fitted models, drawn over the picture in their own colours and dashes and named in the legend.</source>
        <translation>Resumir a curva do experimento e cada curva guardada: raio preferido, índices de supressão, os tamanhos relatados nos artigos e dois modelos ajustados, desenhados sobre a imagem em cores e tracejados próprios e nomeados na legenda.</translation>
    </message>
    <message>
        <source>The preferred radius is where the curve peaks. Suppression index: (peak - response at the largest radius) / (peak - spontaneous activity); the floored index takes the rates at no less than 0, as a real neuron&apos;s are, and lies in 0 to 1. Diameters are twice the radius. The difference of Gaussians R0 + Kc(1 - exp(-(r/wc)²)) - Ks(1 - exp(-(r/ws)²)) and the ratio R0 + Kc(1 - exp(-(r/wc)²)) / (1 + Ks(1 - exp(-(r/ws)²))) integrate a Gaussian centre and surround over the disc, with Kc, Ks &gt;= 0, ws &gt;= wc and R0 held at the spontaneous activity. A fit on a bound, or with no finite best point, says why and is not drawn. The ± values are standard errors scaled by the misfit: the model neuron has no noise, so they tell how sharply the curve pins a parameter, not how a repeated measurement would scatter. The smaller AIC names the better model.</source>
        <translation>O raio preferido é onde a curva atinge o pico. Índice de supressão: (pico - resposta no maior raio) / (pico - atividade espontânea); o índice limitado toma as taxas no mínimo em 0, como as de um neurônio real, e fica entre 0 e 1. Os diâmetros são o dobro do raio. A diferença de gaussianas R0 + Kc(1 - exp(-(r/wc)²)) - Ks(1 - exp(-(r/ws)²)) e a razão R0 + Kc(1 - exp(-(r/wc)²)) / (1 + Ks(1 - exp(-(r/ws)²))) integram um centro e uma periferia gaussianos sobre o disco, com Kc, Ks &gt;= 0, ws &gt;= wc e R0 fixo na atividade espontânea. Um ajuste num limite, ou sem melhor ponto finito, diz o motivo e não é desenhado. Os valores ± são erros padrão escalados pelo desajuste: o neurônio modelo não tem ruído, então eles mostram com que precisão a curva fixa um parâmetro, não como uma medida repetida se dispersaria. O menor AIC aponta o melhor modelo.</translation>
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
        <translation>Selecionar &amp;tudo</translation>
    </message>
</context>
<context>
    <name>virelon::ParameterControl</name>
    <message>
        <source>Please enter value from %1 to %2</source>
        <translation>Digite um valor de %1 a %2</translation>
    </message>
</context>
<context>
    <name>virelon::SeedDialog</name>
    <message>
        <source>&amp;Seed:</source>
        <translation>&amp;Semente:</translation>
    </message>
    <message>
        <source>Your &amp;name (optional):</source>
        <translation>Seu &amp;nome (opcional):</translation>
    </message>
</context>
<context>
    <name>virelon::SpikesPage</name>
    <message>
        <source>Trials</source>
        <translation>Ensaios</translation>
    </message>
    <message>
        <source>How many trials are drawn from the rate (1 to 500).</source>
        <translation>Quantos ensaios são sorteados da taxa (1 a 500).</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>Semente</translation>
    </message>
    <message>
        <source>The seed the trials are drawn from (0 to 4294967295): the same file, seed and settings give the same spikes in the window, in virelon-batch and on every machine.</source>
        <translation>A semente da qual os ensaios são sorteados (0 a 4294967295): o mesmo arquivo, semente e ajustes dão os mesmos potenciais de ação na janela, no virelon-batch e em qualquer máquina.</translation>
    </message>
    <message>
        <source>New trials</source>
        <translation>Novos ensaios</translation>
    </message>
    <message>
        <source>Draws other trials: the next seed.</source>
        <translation>Sorteia outros ensaios: a próxima semente.</translation>
    </message>
    <message>
        <source>Refractory period [time units]</source>
        <translation>Período refratário [u. de tempo]</translation>
    </message>
    <message>
        <source>After a spike the neuron cannot fire for this long (0: a Poisson process).</source>
        <translation>Depois de um potencial de ação o neurônio não pode disparar por esse tempo (0: um processo de Poisson).</translation>
    </message>
    <message>
        <source>Bin width [time units]</source>
        <translation>Largura da classe [u. de tempo]</translation>
    </message>
    <message>
        <source>The width of the counted PSTH&apos;s bins.</source>
        <translation>A largura das classes do PSTH contado.</translation>
    </message>
    <message>
        <source>Save spike &amp;times...</source>
        <translation>Salvar &amp;tempos dos potenciais...</translation>
    </message>
    <message>
        <source>Writes the Spikes tab&apos;s trials as CSV: one row per spike with its trial and time.</source>
        <translation>Grava os ensaios da aba Potenciais de ação como CSV: uma linha por potencial com seu ensaio e seu tempo.</translation>
    </message>
    <message>
        <source>Save &amp;counted PSTH...</source>
        <translation>Salvar PSTH &amp;contado...</translation>
    </message>
    <message>
        <source>Writes the PSTH counted from the Spikes tab&apos;s trials as CSV, bin by bin.</source>
        <translation>Grava o PSTH contado a partir dos ensaios da aba Potenciais de ação como CSV, classe por classe.</translation>
    </message>
    <message>
        <source>Save spi&amp;kes image...</source>
        <translation>Salvar imagem dos &amp;potenciais...</translation>
    </message>
    <message>
        <source>Writes the Spikes tab&apos;s picture, the raster and the counted PSTH, as a PNG, JPEG or BMP file.</source>
        <translation>Grava a imagem da aba Potenciais de ação, o raster e o PSTH contado, como arquivo PNG, JPEG ou BMP.</translation>
    </message>
    <message>
        <source>Save spikes fi&amp;gure...</source>
        <translation>Salvar fi&amp;gura dos potenciais...</translation>
    </message>
    <message>
        <source>Writes the raster and the counted PSTH as a figure for a report: SVG, PDF or PNG.</source>
        <translation>Grava o raster e o PSTH contado como figura para um relatório: SVG, PDF ou PNG.</translation>
    </message>
    <message>
        <source>Copy spikes image to clipboard</source>
        <translation>Copiar a imagem dos potenciais para a área de transferência</translation>
    </message>
    <message>
        <source>Puts the Spikes tab&apos;s picture on the clipboard as an image.</source>
        <translation>Coloca a imagem da aba Potenciais de ação na área de transferência.</translation>
    </message>
    <message>
        <source>Copy spike times to clipboard</source>
        <translation>Copiar os tempos dos potenciais para a área de transferência</translation>
    </message>
    <message>
        <source>Puts the Spikes tab&apos;s trials on the clipboard as CSV.</source>
        <translation>Coloca os ensaios da aba Potenciais de ação na área de transferência como CSV.</translation>
    </message>
    <message>
        <source>Spike trains</source>
        <translation>Trens de potenciais de ação</translation>
    </message>
    <message>
        <source>Shows the Spikes tab: trials drawn from the PSTH, their raster and counted PSTH, and their sound.</source>
        <translation>Mostra a aba Potenciais de ação: ensaios sorteados do PSTH, seu raster, seu PSTH contado e seu som.</translation>
    </message>
    <message>
        <source>Spikes</source>
        <translation>Potenciais de ação</translation>
    </message>
    <message>
        <source>%1 spikes in %2 trials, %3 per trial on average, seed %4.</source>
        <translation>%1 potenciais de ação em %2 ensaios, %3 por ensaio em média, semente %4.</translation>
    </message>
    <message>
        <source>The PSTH falls below zero at some points: the rate is floored at zero there, and the neuron does not fire.</source>
        <translation>O PSTH fica abaixo de zero em alguns pontos: ali a taxa é limitada em zero e o neurônio não dispara.</translation>
    </message>
    <message>
        <source>The rate is the PSTH; where it were below zero, the neuron would not fire.</source>
        <translation>A taxa é o PSTH; onde ele fosse menor que zero, o neurônio não dispararia.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a seed: %2.</source>
        <translation>&quot;%1&quot; não é uma semente: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a refractory period: a number of time units, 0 or more.</source>
        <translation>&quot;%1&quot; não é um período refratário: um número de unidades de tempo, 0 ou mais.</translation>
    </message>
    <message>
        <source>There are no trials yet. Show the Spikes tab to draw them.</source>
        <translation>Ainda não há ensaios. Mostre a aba Potenciais de ação para sorteá-los.</translation>
    </message>
    <message>
        <source>Spike raster and counted PSTH</source>
        <translation>Raster de potenciais de ação e PSTH contado</translation>
    </message>
    <message>
        <source>%1 trials drawn from the PSTH as the rate (floored at zero), seed %2; %3</source>
        <translation>%1 ensaios sorteados do PSTH como taxa (limitada em zero), semente %2; %3</translation>
    </message>
    <message>
        <source>Spikes: no trials drawn yet</source>
        <translation>Potenciais de ação: nenhum ensaio sorteado ainda</translation>
    </message>
    <message>
        <source>Spikes: raster of %1 trials, seed %2, %3 spikes; counted PSTH in bins of %4 time units, highest %5 spikes per time unit from %6 to %7</source>
        <translation>Potenciais de ação: raster de %1 ensaios, semente %2, %3 potenciais; PSTH contado em classes de %4 unidades de tempo, máximo de %5 potenciais por unidade de tempo de %6 a %7</translation>
    </message>
    <message>
        <source>The value %1=%2 in the section [Spikes] of the settings file cannot be used; %3 is used instead.</source>
        <translation>O valor %1=%2 da seção [Spikes] do arquivo de configurações não pode ser usado; usa-se %3 em seu lugar.</translation>
    </message>
    <message>
        <source>A bin width of %1 time units would give more than %2 bins at this time scale; the counted PSTH takes bins of %3 time units instead.</source>
        <translation>Uma largura de classe de %1 unidades de tempo daria mais de %2 classes nesta escala de tempo; o PSTH contado usa em seu lugar classes de %3 unidades de tempo.</translation>
    </message>
</context>
<context>
    <name>virelon::SpikesSound</name>
    <message>
        <source>Sound</source>
        <translation>Som</translation>
    </message>
    <message>
        <source>A click per spike through the desktop&apos;s sound: &quot;Play trials&quot; plays the raster; on the Stimulus tab the sound follows the stimulus as it moves.</source>
        <translation>Um clique por potencial de ação pelo som da área de trabalho: &quot;Tocar ensaios&quot; toca o raster; na aba Estímulo o som acompanha o estímulo enquanto ele se move.</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Speed [time units per second]</source>
        <translation>Velocidade [u. de tempo/s]</translation>
    </message>
    <message>
        <source>How many time units of the trials sound in one second, for &quot;Play trials&quot; and the live sound alike.</source>
        <translation>Quantas unidades de tempo dos ensaios soam em um segundo, tanto em &quot;Tocar ensaios&quot; quanto no som ao vivo.</translation>
    </message>
    <message>
        <source>Play trials</source>
        <translation>Tocar ensaios</translation>
    </message>
    <message>
        <source>Plays the trials one after the other, a cursor moving over the raster.</source>
        <translation>Toca os ensaios um após o outro, com um cursor percorrendo o raster.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a speed: a number of time units per second above 0 and up to %2.</source>
        <translation>&quot;%1&quot; não é uma velocidade: um número de unidades de tempo por segundo acima de 0 e até %2.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Playing %1 trials at %2 time units per second: %3 s.</source>
        <translation>Tocando %1 ensaios a %2 unidades de tempo por segundo: %3 s.</translation>
    </message>
</context>
<context>
    <name>virelon::TVirelonMainForm</name>
    <message>
        <source>%1 slider</source>
        <translation>Controle deslizante %1</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Imagem</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Abas</translation>
    </message>
    <message>
        <source>Error: stimulus does not cover the receptive field of neuron.<byte value="xd"/>
Please create new stimulus which covers the receptive field of neuron.</source>
        <translation>Erro: o estímulo não cobre o campo receptivo do neurônio.<byte value="xd"/>
Crie um novo estímulo que cubra o campo receptivo do neurônio.</translation>
    </message>
    <message>
        <source>Loading... Virelon</source>
        <translation>Carregando... Virelon</translation>
    </message>
    <message>
        <source>Virelon</source>
        <translation>Virelon</translation>
    </message>
    <message>
        <source>There is no experiment data yet. Run the experiment first.</source>
        <translation>Ainda não há dados do experimento. Execute o experimento primeiro.</translation>
    </message>
    <message>
        <source>Load neuron parameters of “%1”</source>
        <translation>Carregar os parâmetros de neurônio de “%1”</translation>
    </message>
    <message>
        <source>Parameter #1</source>
        <translation>Parâmetro nº 1</translation>
    </message>
    <message>
        <source>Parameter #2</source>
        <translation>Parâmetro nº 2</translation>
    </message>
    <message>
        <source>The presentation size of %1 % takes effect when Virelon is started again.</source>
        <translation>O tamanho de apresentação de %1 % entra em vigor quando o Virelon for iniciado novamente.</translation>
    </message>
    <message>
        <source>There is no picture to draw as a figure. Show one of the picture tabs first.</source>
        <translation>Não há imagem para desenhar como figura. Mostre primeiro uma das abas de imagem.</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Load neuron parameters</source>
        <translation>Carregar parâmetros do neurônio</translation>
    </message>
    <message>
        <source>Save neuron parameters</source>
        <translation>Salvar parâmetros do neurônio</translation>
    </message>
    <message>
        <source>Save neuron receptive field image</source>
        <translation>Salvar imagem do campo receptivo</translation>
    </message>
    <message>
        <source>Save stimulus image</source>
        <translation>Salvar imagem do estímulo</translation>
    </message>
    <message>
        <source>Save PSTH image</source>
        <translation>Salvar imagem do PSTH</translation>
    </message>
    <message>
        <source>Save PSTH data</source>
        <translation>Salvar dados do PSTH</translation>
    </message>
    <message>
        <source>Save experiment data</source>
        <translation>Salvar dados do experimento</translation>
    </message>
    <message>
        <source>Save e&amp;xperiment image</source>
        <translation>Salvar imagem do e&amp;xperimento</translation>
    </message>
    <message>
        <source>Writes the experiment picture, the curve of the last sweep, as a PNG, JPEG or BMP file.</source>
        <translation>Grava a imagem do experimento, a curva da última varredura, como arquivo PNG, JPEG ou BMP.</translation>
    </message>
    <message>
        <source>Save &amp;figure...</source>
        <translation>Salvar &amp;figura...</translation>
    </message>
    <message>
        <source>Writes the picture of the tab now shown as a figure for a report, with axis titles, units, a legend and the changed parameters: SVG, PDF or PNG.</source>
        <translation>Grava a imagem da aba exibida como figura para um relatório, com títulos dos eixos, unidades, legenda e os parâmetros alterados: SVG, PDF ou PNG.</translation>
    </message>
    <message>
        <source>Save lab &amp;report...</source>
        <translation>Salvar &amp;relatório de laboratório...</translation>
    </message>
    <message>
        <source>Writes one PDF with the date, all parameters, the four pictures, the PSTH and experiment figures, the derived values and the experiment table.</source>
        <translation>Grava um PDF com a data, todos os parâmetros, as quatro imagens, as figuras do PSTH e do experimento, os valores derivados e a tabela do experimento.</translation>
    </message>
    <message>
        <source>Open &amp;lesson...</source>
        <translation>Abrir &amp;lição...</translation>
    </message>
    <message>
        <source>Opens a lesson file: its neuron, with the parts the teacher hid or locked, and its instructions.</source>
        <translation>Abre um arquivo de lição: seu neurônio, com as partes que o professor ocultou ou bloqueou, e suas instruções.</translation>
    </message>
    <message>
        <source>Close lesso&amp;n</source>
        <translation>Fechar liçã&amp;o</translation>
    </message>
    <message>
        <source>Ends the lesson and puts back the parameters the window had before it.</source>
        <translation>Encerra a lição e restaura os parâmetros que a janela tinha antes.</translation>
    </message>
    <message>
        <source>Save &amp;map...</source>
        <translation>Salvar &amp;mapa...</translation>
    </message>
    <message>
        <source>Writes the ON and OFF marks of the receptive-field map, and the score after a reveal, as a text file.</source>
        <translation>Grava as marcas ON e OFF do mapa do campo receptivo, e a pontuação depois da revelação, como arquivo de texto.</translation>
    </message>
    <message>
        <source>Re&amp;veal field</source>
        <translation>Re&amp;velar campo</translation>
    </message>
    <message>
        <source>Shows the lesson&apos;s true receptive field under the marks, each drawn right or wrong, with a score.</source>
        <translation>Mostra o campo receptivo verdadeiro da lição sob as marcas, cada uma desenhada como certa ou errada, com uma pontuação.</translation>
    </message>
    <message>
        <source>Save &amp;as lesson...</source>
        <translation>Salvar como liç&amp;ão...</translation>
    </message>
    <message>
        <source>Writes the neuron&apos;s parameters as a lesson file, with the title, instructions, hidden and locked parameters and a neuron of each student&apos;s own, as a small dialog sets them.</source>
        <translation>Grava os parâmetros do neurônio como arquivo de lição, com o título, as instruções, os parâmetros ocultos e bloqueados e um neurônio próprio para cada estudante, como uma pequena caixa de diálogo os define.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Copy neuron receptive field image to clipboard</source>
        <translation>Copiar a imagem do campo receptivo para a área de transferência</translation>
    </message>
    <message>
        <source>Copy stimulus image to clipboard</source>
        <translation>Copiar a imagem do estímulo para a área de transferência</translation>
    </message>
    <message>
        <source>Copy PSTH image to clipboard</source>
        <translation>Copiar a imagem do PSTH para a área de transferência</translation>
    </message>
    <message>
        <source>Copy PSTH data to clipboard</source>
        <translation>Copiar os dados do PSTH para a área de transferência</translation>
    </message>
    <message>
        <source>Copy experiment data to clipboard</source>
        <translation>Copiar os dados do experimento para a área de transferência</translation>
    </message>
    <message>
        <source>Copy experiment &amp;image to clipboard</source>
        <translation>Copiar a &amp;imagem do experimento para a área de transferência</translation>
    </message>
    <message>
        <source>Puts the experiment picture on the clipboard as an image.</source>
        <translation>Coloca a imagem do experimento na área de transferência.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>E&amp;xibir</translation>
    </message>
    <message>
        <source>Colour-blind safe colours</source>
        <translation>Cores seguras para daltônicos</translation>
    </message>
    <message>
        <source>Presentation size</source>
        <translation>Tamanho de apresentação</translation>
    </message>
    <message>
        <source>This run is not kept: %1.</source>
        <translation>Esta execução não é guardada: %1.</translation>
    </message>
    <message>
        <source>Stop the experiment before opening a lesson.</source>
        <translation>Pare o experimento antes de abrir uma lição.</translation>
    </message>
    <message>
        <source>%1 - Virelon lesson</source>
        <translation>%1 - lição do Virelon</translation>
    </message>
    <message>
        <source>Stop the experiment before closing the lesson.</source>
        <translation>Pare o experimento antes de fechar a lição.</translation>
    </message>
    <message>
        <source>The open lesson: its title and instructions, and the score once the field has been revealed. &quot;Close lesson&quot; in the File menu ends it.</source>
        <translation>A lição aberta: seu título e instruções, e a pontuação depois que o campo for revelado. &quot;Fechar lição&quot; no menu Arquivo a encerra.</translation>
    </message>
    <message>
        <source>E&amp;xperiment</source>
        <translation>E&amp;xperimento</translation>
    </message>
    <message>
        <source>Run experiment</source>
        <translation>Executar experimento</translation>
    </message>
    <message>
        <source>Stop experiment</source>
        <translation>Parar experimento</translation>
    </message>
    <message>
        <source>Show analysis</source>
        <translation>Mostrar análise</translation>
    </message>
    <message>
        <source>Profile, map and frequency...</source>
        <translation>Perfil, mapa e frequência...</translation>
    </message>
    <message>
        <source>&quot;Fit to screen&quot; shows the window at %1 % on this screen when Virelon is started again.</source>
        <translation>&quot;Ajustar à tela&quot; mostra a janela a %1 % nesta tela quando o Virelon for iniciado novamente.</translation>
    </message>
    <message>
        <source>Fit to screen</source>
        <translation>Ajustar à tela</translation>
    </message>
    <message>
        <source>This lesson gives each student a neuron of their own. Type your seed (%1):</source>
        <translation>Esta lição dá a cada estudante um neurônio próprio. Digite sua semente (%1):</translation>
    </message>
</context>
</TS>
