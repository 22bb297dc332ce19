<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context>
    <name>About</name>
    <message>
        <source>Version %1 (build %2)</source>
        <translation>Versão %1 (compilação %2)</translation>
    </message>
</context>
<context>
    <name>ContactPage</name>
    <message>
        <source>Contact</source>
        <translation>Contacto</translation>
    </message>
    <message>
        <source>Your message</source>
        <translation>A sua mensagem</translation>
    </message>
</context>
<context>
    <name>DisclaimerPage</name>
    <message>
        <source>This app is a free aid for working with Vandrel measuring products on machine tools. It writes NC calls of the Vandrel measuring cycles from your entries. Whoever installs the app or the cycles accepts the exclusions of warranty and liability stated here.</source>
        <translation>Esta aplicação é uma ajuda gratuita para trabalhar com os produtos de medição Vandrel em máquinas-ferramenta. A partir dos seus dados escreve chamadas NC dos ciclos de medição Vandrel. Quem instala a aplicação ou os ciclos aceita as exclusões de garantia e de responsabilidade aqui indicadas.</translation>
    </message>
    <message>
        <source>Before the first use, check that the macro software and its parameters are set up correctly on the machine: wrong parameters can move the machine unexpectedly and damage it. You answer for what you enter into the app and into the control.</source>
        <translation>Antes da primeira utilização verifique se o software de macros e os seus parâmetros estão corretamente configurados na máquina: parâmetros errados podem mover a máquina de forma inesperada e danificá-la. É responsável pelo que introduz na aplicação e no comando.</translation>
    </message>
    <message>
        <source>Merely opening the app collects no personal data.</source>
        <translation>A simples abertura da aplicação não recolhe dados pessoais.</translation>
    </message>
</context>
<context>
    <name>Favorites</name>
    <message>
        <source>Favorites</source>
        <translation>Favoritos</translation>
    </message>
    <message>
        <source>Keep a macro call with the star button of its page; your favorites are listed here.</source>
        <translation>Guarde uma chamada de macro com o botão de estrela da sua página; os seus favoritos aparecem aqui.</translation>
    </message>
</context>
<context>
    <name>HelpPage</name>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Choose a product on the home page or in the menu, then follow the steps shown at the bottom of the window.</source>
        <translation>Escolha um produto na página inicial ou no menu e siga os passos mostrados na parte inferior da janela.</translation>
    </message>
</context>
<context>
    <name>HomePage</name>
    <message>
        <source>Raylance</source>
        <translation>Raylance</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Raylance</source>
        <translation>Raylance</translation>
    </message>
</context>
<context>
    <name>Machines</name>
    <message>
        <source>Machines</source>
        <translation>Máquinas</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>Settings</source>
        <translation>Definições</translation>
    </message>
    <message>
        <source>Unit of measurement</source>
        <translation>Unidade de medida</translation>
    </message>
</context>
</TS>
