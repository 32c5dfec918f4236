<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>virelon::LanguageMenu</name>
    <message>
        <source>The language changes when Virelon is started again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
