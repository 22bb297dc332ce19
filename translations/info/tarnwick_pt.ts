<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context>
    <name>AboutPage</name>
    <message>
        <source>About this App</source>
        <translation>Sobre esta app</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Versão: %1</translation>
    </message>
    <message>
        <source>Build: %1</source>
        <translation>Compilação: %1</translation>
    </message>
    <message>
        <source>Developer &amp; contact:</source>
        <translation>Programador e contacto:</translation>
    </message>
    <message>
        <source>General information</source>
        <translation>Informações gerais</translation>
    </message>
    <message>
        <source>This app works only with the Vandrel measuring macros and measuring components and with properly installed Vandrel hardware and software products.</source>
        <translation>Esta app funciona apenas com as macros e os componentes de medição da Vandrel e com produtos de hardware e software da Vandrel corretamente instalados.</translation>
    </message>
    <message>
        <source>Please use the contact menu or this &lt;a href=&quot;https://www.example.com&quot;&gt;link&lt;/a&gt; to get in touch with us.</source>
        <translation>Para nos contactar, utilize o menu Contacto ou esta &lt;a href=&quot;https://www.example.com&quot;&gt;ligação&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Compatibility</source>
        <translation>Compatibilidade</translation>
    </message>
    <message>
        <source>This app is compatible only with these Vandrel measuring-macro packages for milling machines: </source>
        <translation>Esta app só é compatível com os seguintes pacotes de macros de medição da Vandrel para fresadoras: </translation>
    </message>
    <message>
        <source>Imprint</source>
        <translation>Ficha técnica</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>Fornecedor</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Alemanha</translation>
    </message>
    <message>
        <source>Phone: +49 0000 00000-0</source>
        <translation>Telefone: +49 0000 00000-0</translation>
    </message>
    <message>
        <source>Fax: +49 0000 00000-99</source>
        <translation>Fax: +49 0000 00000-99</translation>
    </message>
    <message>
        <source>Represented by / managing directors:</source>
        <translation>Representada por / diretores-gerais:</translation>
    </message>
    <message>
        <source>Registration court</source>
        <translation>Registo comercial</translation>
    </message>
    <message>
        <source>District court Beispielstadt, HRB 000000</source>
        <translation>Tribunal de Beispielstadt, HRB 000000</translation>
    </message>
    <message>
        <source>VAT ID</source>
        <translation>N.º de IVA</translation>
    </message>
    <message>
        <source>VAT identification number according to § 27 a of the VAT act: DE000000000</source>
        <translation>Número de identificação para efeitos de IVA nos termos do § 27 a da lei do IVA: DE000000000</translation>
    </message>
    <message>
        <source>Terms of Use</source>
        <translation>Termos de utilização</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Privacidade</translation>
    </message>
</context>
<context>
    <name>CameraPage</name>
    <message>
        <source>Camera</source>
        <translation>Câmara</translation>
    </message>
    <message>
        <source>No camera detected</source>
        <translation>Nenhuma câmara detetada</translation>
    </message>
    <message>
        <source>Loading camera...</source>
        <translation>A carregar a câmara...</translation>
    </message>
</context>
<context>
    <name>ContactPage</name>
    <message>
        <source>Product information</source>
        <translation>Informação de produto</translation>
    </message>
    <message>
        <source>Service request</source>
        <translation>Pedido de assistência</translation>
    </message>
    <message>
        <source>General Issues</source>
        <translation>Questões gerais</translation>
    </message>
    <message>
        <source>This App</source>
        <translation>Esta app</translation>
    </message>
    <message>
        <source>Entry missing: Please select a request from the box</source>
        <translation>Dado em falta: Selecione um pedido da lista</translation>
    </message>
    <message>
        <source>Entry missing: Please enter your name into the field</source>
        <translation>Dado em falta: Introduza o seu nome no campo</translation>
    </message>
    <message>
        <source>Entry missing: Please enter your last name into the field</source>
        <translation>Dado em falta: Introduza o seu apelido no campo</translation>
    </message>
    <message>
        <source>Entry missing: Please enter your email address into the field</source>
        <translation>Dado em falta: Introduza o seu endereço de e-mail no campo</translation>
    </message>
    <message>
        <source>Invalid email address: Please enter your correct address into the field</source>
        <translation>Endereço de e-mail inválido: Introduza o seu endereço correto no campo</translation>
    </message>
    <message>
        <source>No mail program could open the message. Please write to %1</source>
        <translation>Nenhum programa de correio conseguiu abrir a mensagem. Escreva para %1</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contacto</translation>
    </message>
    <message>
        <source>Your request*: </source>
        <translation>O seu pedido*: </translation>
    </message>
    <message>
        <source>Please select...</source>
        <translation>Selecione...</translation>
    </message>
    <message>
        <source>First name*: </source>
        <translation>Nome*: </translation>
    </message>
    <message>
        <source>Last name*: </source>
        <translation>Apelido*: </translation>
    </message>
    <message>
        <source>Company: </source>
        <translation>Empresa: </translation>
    </message>
    <message>
        <source>Country: </source>
        <translation>País: </translation>
    </message>
    <message>
        <source>City: </source>
        <translation>Cidade: </translation>
    </message>
    <message>
        <source>E-mail*: </source>
        <translation>E-mail*: </translation>
    </message>
    <message>
        <source>Your message: </source>
        <translation>A sua mensagem: </translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
</context>
<context>
    <name>DisclaimerPage</name>
    <message>
        <source>Merely opening and using this app does not collect any personal data.</source>
        <translation>O simples facto de abrir e utilizar esta app não recolhe quaisquer dados pessoais.</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Aceitar</translation>
    </message>
    <message>
        <source>Terms of Use</source>
        <translation>Termos de utilização</translation>
    </message>
</context>
<context>
    <name>HelpPage</name>
    <message>
        <source>Step 1</source>
        <translation>Passo 1</translation>
    </message>
    <message>
        <source>Step 2</source>
        <translation>Passo 2</translation>
    </message>
    <message>
        <source>Step 3</source>
        <translation>Passo 3</translation>
    </message>
    <message>
        <source>Step 4</source>
        <translation>Passo 4</translation>
    </message>
    <message>
        <source>Step 5</source>
        <translation>Passo 5</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>The Vandrel tarnwick app quickly guides you to the correct use of the Vandrel measuring products and macros and turns you into a measurement expert.</source>
        <translation>A app Vandrel tarnwick guia-o rapidamente para a utilização correta dos produtos e macros de medição da Vandrel e torna-o um especialista em medição.</translation>
    </message>
    <message>
        <source>The first step on the usage of this app is to select the target control for the macro. You can also choose a default control in the settings menu.</source>
        <translation>O primeiro passo na utilização desta app é selecionar o comando de destino da macro. Também pode escolher um comando predefinido no menu de definições.</translation>
    </message>
    <message>
        <source>The final step is to enter values for each of the macro parameters and finally to enter the macro call statement into your control.</source>
        <translation>O último passo é introduzir os valores de cada parâmetro da macro e, por fim, introduzir a chamada da macro no seu comando.</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instruções</translation>
    </message>
    <message>
        <source>Raylance products</source>
        <translation>Produtos Raylance</translation>
    </message>
    <message>
        <source>The second step is to select the target tool to be measured. You can choose it from a predefined list.</source>
        <translation>O segundo passo é selecionar a ferramenta a medir. Pode escolhê-la numa lista predefinida.</translation>
    </message>
    <message>
        <source>The third step is to selected the kind of measurement to be carried out: Initial or wear measurement or breakage detection.</source>
        <translation>O terceiro passo é selecionar o tipo de medição: medição inicial, medição de desgaste ou deteção de rotura.</translation>
    </message>
    <message>
        <source>Touch Probe products</source>
        <translation>Produtos de apalpadores</translation>
    </message>
    <message>
        <source>The second step is to select the task to be executed. You can choose it from a list of measurement tasks as well as from a list of calibration and auxiliary functions.</source>
        <translation>O segundo passo é selecionar a tarefa a executar. Pode escolhê-la numa lista de tarefas de medição e numa lista de funções de calibração e auxiliares.</translation>
    </message>
    <message>
        <source>The third step is to select the kind of measurement to be carried out: workoffset or measurement in production process.</source>
        <translation>O terceiro passo é selecionar o tipo de medição: origem da peça ou medição no processo de produção.</translation>
    </message>
    <message>
        <source>Tool Setting Probe products</source>
        <translation>Produtos de apalpadores de ferramentas</translation>
    </message>
    <message>
        <source>The second step is to select the kind of tool setting probe used: Ostrel/Ferrin or Halvik/Dunmore series.</source>
        <translation>O segundo passo é selecionar o tipo de apalpador de ferramentas utilizado: série Ostrel/Ferrin ou Halvik/Dunmore.</translation>
    </message>
    <message>
        <source>The third step is to select the target tool to be measured. You can choose it from a predefined list.</source>
        <translation>O terceiro passo é selecionar a ferramenta a medir. Pode escolhê-la numa lista predefinida.</translation>
    </message>
    <message>
        <source>The fourth step is to select the kind of measurement to be carried out: Initial or wear measurement or breakage detection.</source>
        <translation>O quarto passo é selecionar o tipo de medição: medição inicial, medição de desgaste ou deteção de rotura.</translation>
    </message>
    <message>
        <source>For further questions on the use of this app and on the Vandrel products, please use the contact menu to get in touch with us.</source>
        <translation>Para outras questões sobre a utilização desta app e sobre os produtos da Vandrel, utilize o menu Contacto para falar connosco.</translation>
    </message>
</context>
<context>
    <name>PrivacyPage</name>
    <message>
        <source>Privacy</source>
        <translation>Privacidade</translation>
    </message>
    <message>
        <source>Merely opening and using this app does not collect any personal data. Vandrel only collects the personal data that you hand over yourself, for example in the contact form or in other enquiries. Vandrel uses these data, or passes them on, only as far as your request needs it or as far as you have agreed to it. On request, Vandrel will tell you in writing which personal data about you it keeps.</source>
        <translation>O simples facto de abrir e utilizar esta app não recolhe quaisquer dados pessoais. A Vandrel recolhe apenas os dados pessoais que o utilizador lhe entrega, por exemplo no formulário de contacto ou noutros pedidos. A Vandrel utiliza ou transmite estes dados apenas na medida em que o pedido o exija ou o utilizador o tenha autorizado. Mediante pedido, a Vandrel informa por escrito quais os dados pessoais do utilizador que conserva.</translation>
    </message>
    <message>
        <source>What you send to us through the contact form is stored together with the contact details you give. We keep it so that your request and any follow-up questions can be dealt with. These data are not passed on without your consent.</source>
        <translation>O que nos envia através do formulário de contacto é guardado juntamente com os dados de contacto indicados. Conservamo-lo para poder tratar o seu pedido e eventuais perguntas posteriores. Estes dados não são transmitidos sem o seu consentimento.</translation>
    </message>
</context>
<context>
    <name>TermsOfUsePage</name>
    <message>
        <source>Terms of Use</source>
        <translation>Termos de utilização</translation>
    </message>
    <message>
        <source>The general terms and conditions of sale and delivery of Vandrel for machines, systems and components can be found &lt;a href=&quot;terms&quot;&gt;here&lt;/a&gt;.</source>
        <translation>As condições gerais de venda e fornecimento da Vandrel para máquinas, sistemas e componentes encontram-se &lt;a href=&quot;terms&quot;&gt;aqui&lt;/a&gt;.</translation>
    </message>
</context>
<context>
    <name>TermsOfUseText</name>
    <message>
        <source>© %1 Vandrel Messtechnik GmbH. All rights reserved.</source>
        <translation>© %1 Vandrel Messtechnik GmbH. Todos os direitos reservados.</translation>
    </message>
    <message>
        <source>This app is a free aid for everyone who works with Vandrel measuring products on machine tools and wants to program them quickly and safely. From the entries you make, it writes the NC calls of the Vandrel measuring cycles in the syntax of the chosen control. Whoever installs and uses the app or the measuring cycles accepts the exclusions of warranty and liability stated here.</source>
        <translation>Esta app é uma ajuda gratuita para quem trabalha com produtos de medição da Vandrel em máquinas-ferramenta e os quer programar de forma rápida e segura. A partir dos dados introduzidos, escreve as chamadas NC dos ciclos de medição da Vandrel na sintaxe do comando escolhido. Quem instala e utiliza a app ou os ciclos de medição aceita as exclusões de garantia e de responsabilidade aqui indicadas.</translation>
    </message>
    <message>
        <source>The data and texts of this app were prepared with great care. Nevertheless Vandrel does not answer for their being current, correct or complete, nor for any damage that arises from wrong or incomplete information. Vandrel reserves the right to change the product at any time in order to improve it. New versions of the app are offered through the app store of your device. We welcome your proposals for improvement at any time.</source>
        <translation>Os dados e textos desta app foram preparados com grande cuidado. Ainda assim, a Vandrel não responde pela sua atualidade, exatidão ou integralidade, nem por danos resultantes de informações erradas ou incompletas. A Vandrel reserva-se o direito de alterar o produto a qualquer momento para o melhorar. As novas versões da app são disponibilizadas através da loja de aplicações do seu dispositivo. As suas propostas de melhoria são sempre bem-vindas.</translation>
    </message>
    <message>
        <source>Before the app is used for the first time, the user must verify that the macro software and all of its parameters are set up correctly on the machine, and must adapt the measuring cycles or their parameters wherever the machine requires it. Wrong, missing or overwritten parameters can make the machine behave in unpredictable ways, so that the machine, the tool, the workpiece or the measuring product may be damaged.</source>
        <translation>Antes de utilizar a app pela primeira vez, o utilizador tem de verificar se o software de macros e todos os seus parâmetros estão corretamente configurados na máquina, e tem de adaptar os ciclos de medição ou os seus parâmetros sempre que a máquina o exija. Parâmetros errados, em falta ou sobrescritos podem fazer a máquina reagir de forma imprevisível, podendo danificar a máquina, a ferramenta, a peça ou o produto de medição.</translation>
    </message>
    <message>
        <source>The user alone is responsible for every value entered into the app and for every call transferred into the control. Vandrel does not answer for damage to machines caused by programming errors, wrongly entered or transferred calls, unsuitable tool or machine set-ups, or any misuse of the app or of the measuring cycles.</source>
        <translation>Só o utilizador é responsável por cada valor introduzido na app e por cada chamada transferida para o comando. A Vandrel não responde por danos em máquinas causados por erros de programação, chamadas introduzidas ou transferidas incorretamente, configurações inadequadas de ferramenta ou máquina ou qualquer utilização indevida da app ou dos ciclos de medição.</translation>
    </message>
    <message>
        <source>The contents of this app are protected by law. Copying, changing or passing them on beyond the limits that the law allows requires the prior written consent of Vandrel. The intellectual property of Vandrel is protected by several laws, among them patent, trademark and copyright law. Parts of the contents may belong to third parties and are then subject to their own rights.</source>
        <translation>Os conteúdos desta app estão protegidos por lei. Copiá-los, alterá-los ou transmiti-los para além do que a lei permite exige o consentimento prévio e por escrito da Vandrel. A propriedade intelectual da Vandrel está protegida por várias leis, entre elas as de patentes, marcas e direitos de autor. Partes dos conteúdos podem pertencer a terceiros e estão então sujeitas aos seus próprios direitos.</translation>
    </message>
</context>
</TS>
