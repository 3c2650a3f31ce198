<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Machine Type :</source>
        <translation>Modèle :</translation>
    </message>
    <message>
        <source>Software Version :</source>
        <translation>Version logicielle :</translation>
    </message>
    <message>
        <source>IP-address :</source>
        <translation>Adresse IP :</translation>
    </message>
    <message>
        <source>WiFi MAC:</source>
        <translation>MAC Wi-Fi :</translation>
    </message>
    <message>
        <source>Usage counter :</source>
        <translation>Utilisation :</translation>
    </message>
    <message>
        <source>Memory Remaining:</source>
        <translation>Mémoire libre :</translation>
    </message>
    <message>
        <source>Serial No :</source>
        <translation>N° de série :</translation>
    </message>
    <message>
        <source>Website:</source>
        <translation>Site web :</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>E-mail :</translation>
    </message>
    <message>
        <source> hours</source>
        <translation>heures</translation>
    </message>
    <message>
        <source>1/2</source>
        <translation>1/2</translation>
    </message>
    <message>
        <source>2/2</source>
        <translation>2/2</translation>
    </message>
    <message>
        <source>No network</source>
        <translation>Pas de réseau</translation>
    </message>
    <message>
        <source>Please insert USB Disk !</source>
        <translation>Veuillez insérer une clé USB !</translation>
    </message>
    <message>
        <source>export...</source>
        <translation>Exportation...</translation>
    </message>
    <message>
        <source>export success</source>
        <translation>Export réussi</translation>
    </message>
    <message>
        <source>export failed</source>
        <translation>Échec de l&apos;export</translation>
    </message>
</context>
<context>
    <name>Control</name>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
</context>
<context>
    <name>FactorySetting</name>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source> Factory Setting</source>
        <translation>Paramètres d&apos;usine</translation>
    </message>
    <message>
        <source>Delete all data 
 in internal memory.</source>
        <translation>Supprime toutes les données
de la mémoire interne.</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Restored to factory setting</source>
        <translation>Paramètres d&apos;usine restaurés</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>Not every setting could be
restored. Please try again.</source>
        <translation>Certains réglages n&apos;ont pas
pu être restaurés. Réessayez.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>Restore to factory setting?</source>
        <translation>Rétablir les paramètres d’usine ?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>Keyboard</name>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>7</source>
        <translation>7</translation>
    </message>
    <message>
        <source>8</source>
        <translation>8</translation>
    </message>
    <message>
        <source>9</source>
        <translation>9</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>=</source>
        <translation>=</translation>
    </message>
    <message>
        <source>！</source>
        <translation>！</translation>
    </message>
    <message>
        <source>@</source>
        <translation>@</translation>
    </message>
    <message>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <source>$</source>
        <translation>$</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>^</source>
        <translation>^</translation>
    </message>
    <message>
        <source>&amp;&amp;</source>
        <translation>&amp;&amp;</translation>
    </message>
    <message>
        <source>*</source>
        <translation>*</translation>
    </message>
    <message>
        <source>(</source>
        <translation>(</translation>
    </message>
    <message>
        <source>)</source>
        <translation>)</translation>
    </message>
    <message>
        <source>_</source>
        <translation>_</translation>
    </message>
    <message>
        <source>,</source>
        <translation>,</translation>
    </message>
    <message>
        <source>~</source>
        <translation>~</translation>
    </message>
    <message>
        <source>/</source>
        <translation>/</translation>
    </message>
    <message>
        <source>`</source>
        <translation>`</translation>
    </message>
    <message>
        <source>.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>{</source>
        <translation>{</translation>
    </message>
    <message>
        <source>}</source>
        <translation>}</translation>
    </message>
    <message>
        <source>[</source>
        <translation>[</translation>
    </message>
    <message>
        <source>]</source>
        <translation>]</translation>
    </message>
    <message>
        <source>|</source>
        <translation>|</translation>
    </message>
    <message>
        <source>\</source>
        <translation>\</translation>
    </message>
    <message>
        <source>:</source>
        <translation>:</translation>
    </message>
    <message>
        <source>;</source>
        <translation>;</translation>
    </message>
    <message>
        <source>&quot;</source>
        <translation>&quot;</translation>
    </message>
    <message>
        <source>&apos;</source>
        <translation>&apos;</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>123</source>
        <translation>123</translation>
    </message>
    <message>
        <source>abc</source>
        <translation>abc</translation>
    </message>
    <message>
        <source>%#</source>
        <translation>%#</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>1/2</source>
        <translation>1/2</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>This language cannot be loaded.</source>
        <translation>Impossible de charger cette langue.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Build</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Contrôle</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Infos</translation>
    </message>
</context>
<context>
    <name>OneButtonDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>Scanner</name>
    <message>
        <source>Serial No</source>
        <translation>N° de série</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Passer</translation>
    </message>
    <message>
        <source>No ethernet mac found</source>
        <translation>Aucune MAC Ethernet</translation>
    </message>
    <message>
        <source>The barcode scanner cannot be read.
Tap Skip to go on.</source>
        <translation>Le lecteur est illisible.
Touchez Passer pour continuer.</translation>
    </message>
    <message>
        <source>Serial number is empty!</source>
        <translation>Le numéro de série est vide !</translation>
    </message>
    <message>
        <source>Failed to save serial number!</source>
        <translation>Échec de l&apos;enregistrement !</translation>
    </message>
</context>
<context>
    <name>Setting</name>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Éclairage</translation>
    </message>
    <message>
        <source>WIFI</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>FilamentDetect</source>
        <translation>Capteur fil</translation>
    </message>
    <message>
        <source>Buzzer</source>
        <translation>Bip sonore</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Mise à jour</translation>
    </message>
    <message>
        <source>FactoryReset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibrage</translation>
    </message>
</context>
<context>
    <name>TwoButtonDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
</context>
<context>
    <name>Update</name>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Checking version 
 information...</source>
        <translation>Vérification des
informations de version...</translation>
    </message>
    <message>
        <source>Poor network, please check
the network and try again !</source>
        <translation>Réseau faible, vérifiez
le réseau et réessayez !</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Téléchargement...</translation>
    </message>
    <message>
        <source>Update Error</source>
        <translation>Erreur de mise à jour</translation>
    </message>
    <message>
        <source>Installing...</source>
        <translation>Installation...</translation>
    </message>
    <message>
        <source>update completed,please restart</source>
        <translation>Mise à jour terminée, redémarrez</translation>
    </message>
    <message>
        <source>It&apos;s the latest version.</source>
        <translation>C&apos;est la dernière version.</translation>
    </message>
    <message>
        <source>A new version is found.</source>
        <translation>Une nouvelle version est disponible.</translation>
    </message>
    <message>
        <source>kernel downloading...</source>
        <translation>Téléchargement du noyau...</translation>
    </message>
    <message>
        <source>control downloading...</source>
        <translation>Téléchargement du contrôle...</translation>
    </message>
    <message>
        <source>library downloading...</source>
        <translation>Téléchargement des bibliothèques...</translation>
    </message>
    <message>
        <source>software downloading...</source>
        <translation>Téléchargement du logiciel...</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>A new version is found.
 Update firmware?</source>
        <translation>Nouvelle version trouvée.
Mettre à jour ?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
</context>
</TS>
